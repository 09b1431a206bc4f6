#pragma once
// A glint that pulses forever at random places and sizes around its rest position: it grows,
// then shrinks away, every few seconds. Glints on one screen start out of step, and a hidden
// glint, or one whose screen slid out of sight, neither pulses nor ages.

#include "platform/component.h"
#include "platform/geometry.h"

namespace tp {
class RectTransform;
}  // namespace tp

class LightEffect : public tp::Component {
  TP_COMPONENT(LightEffect)
 public:
  tp::RectTransform* rect = nullptr;  // the glint
  float randomRange = 50.0f;          // radius of the random displacement
  float minSize = 0.5f;
  float maxSize = 1.0f;
  float duration = 0.7f;  // seconds to grow, and again to shrink
  float loopTime = 2.0f;  // base period in seconds
  float timeCounter = 0.0f;
  tp::Vec2 originalPos{0, 0};
  tp::Vec2 originalDeltaSize{0, 0};

  void Start() override;
  void Update() override;
  void DoAnim();
  bool InSight() const;
  void RemapReferences(const tp::CloneMap& map) override { map.Remap(rect); }
};
