#pragma once
// Sits on a pooled particle effect and hands its object back to the pool once every particle
// is gone.

#include "platform/component.h"

namespace tp {
class ParticleEffect;
}

class ParticleDespawner : public tp::Component {
  TP_COMPONENT(ParticleDespawner)
 public:
  tp::ParticleEffect* ps = nullptr;

  void Update() override;
  void RemapReferences(const tp::CloneMap& map) override { map.Remap(ps); }
};
