#include "platform/sdl/mixer_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace tp::sdl {

namespace {

constexpr int kFrequency = 44100;
constexpr int kStereo = 2;
constexpr int kChunkSamples = 1024;
constexpr int kChannels = 32;

}  // namespace

class MixerSource final : public SoundSource {
 public:
  explicit MixerSource(MixerDevice& device) : device_(device) {}
  ~MixerSource() override { Stop(); }

  void Play(const SoundClip& clip, float volume, bool loop) override {
    Stop();
    Mix_Chunk* chunk = device_.Chunk(clip.file.string());
    if (!chunk) return;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
      Log::Warning("Sound " + clip.name + " not played: every channel is busy");
      return;
    }
    channel_ = channel;
    paused_ = false;
    device_.owners_[static_cast<size_t>(channel)] = this;
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    if (device_.allPaused_) Mix_Pause(channel);
  }

  void Pause() override {
    paused_ = true;
    if (Owns()) Mix_Pause(channel_);
  }

  void Resume() override {
    paused_ = false;
    if (Owns() && !device_.allPaused_) Mix_Resume(channel_);
  }

  void Stop() override {
    if (Owns()) {
      Mix_HaltChannel(channel_);
      device_.owners_[static_cast<size_t>(channel_)] = nullptr;
    }
    channel_ = -1;
    paused_ = false;
  }

  bool IsPlaying() const override { return Owns() && !paused_ && Mix_Playing(channel_) && !device_.allPaused_; }

  bool paused() const { return paused_; }

 private:
  // A finished channel may have gone to another source since.
  bool Owns() const { return channel_ >= 0 && device_.owners_[static_cast<size_t>(channel_)] == this; }

  MixerDevice& device_;
  int channel_ = -1;
  bool paused_ = false;
};

MixerDevice::MixerDevice() : owners_(kChannels, nullptr) {
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kStereo, kChunkSamples) != 0) {
    error_ = Mix_GetError();
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kChannels);
}

MixerDevice::~MixerDevice() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [file, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
}

Mix_Chunk* MixerDevice::Chunk(const std::string& file) {
  auto [it, fresh] = chunks_.try_emplace(file, nullptr);
  if (fresh) {
    it->second = Mix_LoadWAV(file.c_str());
    if (!it->second) Log::Warning("Sound file " + file + " cannot be loaded: " + Mix_GetError());
  }
  return it->second;
}

std::unique_ptr<SoundSource> MixerDevice::CreateSource() { return std::make_unique<MixerSource>(*this); }

void MixerDevice::SetAllPaused(bool paused) {
  allPaused_ = paused;
  if (paused) {
    Mix_Pause(-1);
    return;
  }
  // Sources paused on their own stay paused.
  for (int channel = 0; channel < kChannels; ++channel)
    if (MixerSource* owner = owners_[static_cast<size_t>(channel)]; owner && !owner->paused()) Mix_Resume(channel);
}

std::unique_ptr<MixerDevice> MixerDevice::OpenOrWarn() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("No sound: ") + SDL_GetError());
    return nullptr;
  }
  auto device = std::make_unique<MixerDevice>();
  if (!device->ok()) {
    Log::Warning("No sound: " + device->error());
    return nullptr;
  }
  return device;
}

}  // namespace tp::sdl
