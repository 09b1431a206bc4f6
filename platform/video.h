#pragma once
// The video player: a video file played into a raw image, looping. Preparing opens the file and
// decodes its first frame on a worker thread (counted as background work); playing decodes on
// the main thread, frame by frame as they fall due in real time. Playback pauses while the app
// is in the background and goes on when it returns.

#include <memory>
#include <string>
#include <thread>

#include "platform/component.h"
#include "platform/resources.h"

namespace tp {

class RawImage;
class VideoDecoder;

class VideoPlayer : public Component {
  TP_COMPONENT(VideoPlayer)
 public:
  std::string url;                  // the file to play
  bool isLooping = true;
  RawImage* targetImage = nullptr;  // shows every frame once prepared

  VideoPlayer() { SetKind(ComponentKind::Video); }
  VideoPlayer(const VideoPlayer& other);  // a copy starts unprepared
  ~VideoPlayer() override;

  // Starts opening `url`; isPrepared once its first frame is at hand, or failed.
  void Prepare();
  bool isPrepared() const { return decoder_ != nullptr; }
  bool failed() const { return failed_; }
  bool isPlaying() const { return playing_; }
  void Play();
  void Pause();
  // The frame shown now; empty until prepared.
  std::shared_ptr<const Picture> texture() const { return texture_; }
  // Frames shown since prepared (tests).
  int framesShown() const { return framesShown_; }

  void Update() override;
  void OnApplicationPause(bool paused) override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void Show(std::shared_ptr<const Picture> picture);
  void JoinWorker();

  std::shared_ptr<VideoDecoder> decoder_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::thread worker_;
  std::shared_ptr<const Picture> texture_, pending_;  // pending_: the next frame, not yet due
  double pendingSeconds_ = 0.0, clock_ = 0.0;
  bool playing_ = false, pausedByBackground_ = false, failed_ = false;
  int framesShown_ = 0;
  unsigned preparation_ = 0;  // counts Prepare calls: only the latest one's outcome is taken
};

}  // namespace tp
