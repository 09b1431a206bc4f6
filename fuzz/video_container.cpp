// The promotion video's reader: any bytes saved as the downloaded .mp4 file. Opening refuses what
// is no MP4 or QuickTime file it can decode; a few frames of what it accepts are decoded.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/log.h"
#include "platform/video_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tp::Log::SetEcho(false);
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("tessaplot-fuzz-video-" + std::to_string(getpid()) + ".mp4");
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (auto decoder = tp::VideoDecoder::Open(file, error)) {
    for (int frame = 0; frame < 8 && decoder->Next(); ++frame) {
    }
    decoder->Rewind();
    decoder->Next();
  }
  tp::Log::TakeWarnings();
  tp::Log::TakeErrors();
  return 0;
}
