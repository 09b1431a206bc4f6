#pragma once
// One running sound effect: plays its clip on its own source and, unless it loops, removes its
// object after twice the clip's length of game time.

#include <memory>
#include <optional>

#include "platform/audio.h"
#include "platform/component.h"
#include "platform/resources.h"

class sfxCtrl : public tp::Component {
  TP_COMPONENT(sfxCtrl)
 public:
  sfxCtrl() = default;
  sfxCtrl(const sfxCtrl& other);

  std::optional<tp::SoundClip> sfx;  // none: the name was not a clip
  float volume = 1.0f;
  bool loop = false;
  std::unique_ptr<tp::SoundSource> AS;
  float totalTime = 0.0f;
  float curTime = 0.0f;
  bool isPause = false;

  void Pause();
  void Resume();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Finish();
};
