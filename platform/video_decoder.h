#pragma once
// Frames of a video file, one after the other, as pictures (libavformat, libavcodec,
// libswscale). Not thread-safe: one thread uses a decoder at a time.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/resources.h"

namespace tp {

class VideoDecoder {
 public:
  struct Frame {
    std::shared_ptr<const Picture> picture;
    double seconds = 0.0;  // when it is due, from the start of the video
  };

  // The largest video a promotion plays, in either orientation.
  static constexpr int kMaxVideoWidth = 1920;
  static constexpr int kMaxVideoHeight = 1080;

  // Nothing, with the reason in `error`, when the file is no MP4 or QuickTime file, holds no
  // video stream we can decode, or declares a picture larger than the limit above.
  static std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& file, std::string& error);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  // The next frame; nothing at the end of the video (or on a damaged one).
  std::optional<Frame> Next();
  // Back to the first frame.
  bool Rewind();
  int width() const;
  int height() const;

 private:
  struct Impl;
  explicit VideoDecoder(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace tp
