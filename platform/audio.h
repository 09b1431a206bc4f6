#pragma once
// Sound playback: clips on effect sources with volume and loop, pause and resume, and a global
// pause of all audio. The backend provides the device; the game uses the facade.

#include <memory>
#include <string>

#include "platform/resources.h"

namespace tp {

class SoundSource {
 public:
  virtual ~SoundSource() = default;
  virtual void Play(const SoundClip& clip, float volume, bool loop) = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual std::unique_ptr<SoundSource> CreateSource() = 0;
  // Pauses or resumes everything that plays (a rewarded video pauses the game's sound).
  virtual void SetAllPaused(bool paused) = 0;
  virtual bool AllPaused() const = 0;
};

class Audio {
 public:
  // The device in use; a silent one until a backend installs its own.
  static AudioDevice& Device();
  static void SetDevice(AudioDevice* device);
};

}  // namespace tp
