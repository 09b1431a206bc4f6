#include "platform/ui.h"

#include <algorithm>

#include "platform/clock.h"

namespace tp {

void Image::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void ParticleEffect::Play() {
  playing_ = true;
  age_ = 0.0f;
}

void ParticleEffect::Stop() { playing_ = false; }

void ParticleEffect::Update() {
  if (playing_) age_ += Time::DeltaTime();
}

}  // namespace tp
