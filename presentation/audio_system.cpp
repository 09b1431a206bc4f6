#include "presentation/audio_system.h"

#include <algorithm>

#include "platform/scene.h"
#include "presentation/sfx_ctrl.h"
#include "progress/game_data.h"

AudioSystem& AudioSystem::instance() {
  static AudioSystem audio;
  return audio;
}

void AudioSystem::Init() {
  AudioSystem& self = instance();
  self.allMusic.clear();
  for (auto& clip : tp::Resources::LoadSoundClips("Sounds")) self.allMusic[clip.name] = clip;
  tp::Scene* scene = tp::Scene::Current();
  self.sfxGo = scene ? &scene->root().AddChild("sfx") : nullptr;
  self.sfxs.clear();
}

tp::Node* AudioSystem::Play(const std::string& sound, float volume, bool loop) {
  if (!GameData1::GetIsSound()) return nullptr;
  AudioSystem& self = instance();
  if (self.sfxGo == nullptr) return nullptr;  // not started yet
  tp::Node& effect = self.sfxGo->AddChild(sound);
  auto& ctrl = effect.Add<sfxCtrl>();
  if (auto it = self.allMusic.find(sound); it != self.allMusic.end()) ctrl.sfx = it->second;
  ctrl.volume = volume;
  ctrl.loop = loop;
  self.sfxs.push_back(&effect);
  return &effect;
}

void AudioSystem::playEffect(const std::string& sound, float volume) { Play(sound, volume, false); }

tp::Node* AudioSystem::playEffectLoop(const std::string& sound, float volume) { return Play(sound, volume, true); }

void AudioSystem::PlayOneShotEffect(const std::string& sound) {
  if (GameData1::GetIsSound()) playEffect(sound, 1.0f);
}

void AudioSystem::RemoveEffect(tp::Node* GO) { std::erase(instance().sfxs, GO); }

void AudioSystem::PauseSound() {
  if (!GameData1::GetIsSound()) return;
  for (tp::Node* effect : instance().sfxs)
    if (auto* ctrl = effect->Get<sfxCtrl>()) ctrl->Pause();
}

void AudioSystem::ResumeSound() {
  if (!GameData1::GetIsSound()) return;
  for (tp::Node* effect : instance().sfxs)
    if (auto* ctrl = effect->Get<sfxCtrl>()) ctrl->Resume();
}
