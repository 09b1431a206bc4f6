#pragma once
// Sound through SDL_mixer: each source plays its clip on a free mixer channel, with volume and
// loop; sources pause, resume and stop only what they started themselves.

#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio.h"

namespace tp::sdl {

class MixerSource;

class MixerDevice final : public AudioDevice {
 public:
  // Opens the audio output; check ok() (the caller falls back to silence without it).
  MixerDevice();
  ~MixerDevice() override;
  // Starts SDL's audio and opens the output: the device, or null (and a warning) for silence.
  static std::unique_ptr<MixerDevice> OpenOrWarn();
  MixerDevice(const MixerDevice&) = delete;
  MixerDevice& operator=(const MixerDevice&) = delete;

  bool ok() const { return open_; }
  const std::string& error() const { return error_; }

  std::unique_ptr<SoundSource> CreateSource() override;
  void SetAllPaused(bool paused) override;
  bool AllPaused() const override { return allPaused_; }

 private:
  friend class MixerSource;
  // The samples of a clip's file, decoded once; nullptr (with one warning) when unreadable.
  Mix_Chunk* Chunk(const std::string& file);

  bool open_ = false;
  bool allPaused_ = false;
  std::string error_;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
  std::vector<MixerSource*> owners_;  // which source last started each channel
};

}  // namespace tp::sdl
