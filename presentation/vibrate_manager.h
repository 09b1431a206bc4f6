#pragma once
// Short impact feedback, gated by the player's vibration setting.

#include "platform/scene_singleton.h"
#include "platform/haptics.h"

// The two strengths the game asks for.
enum class HapticTypes { LightImpact, MediumImpact };

class VibrateManager : public tp::SceneSingleton<VibrateManager> {
  TP_COMPONENT(VibrateManager)
 public:
  // One impact of that kind when vibration is on; no plain-vibration fall-back.
  void Haptic(HapticTypes types);
};
