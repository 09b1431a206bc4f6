#include "presentation/vibrate_manager.h"

#include "progress/game_data.h"

namespace {
VibrateManager* g_instance = nullptr;
}

VibrateManager* VibrateManager::instance() { return g_instance; }

void VibrateManager::Awake() { g_instance = this; }

void VibrateManager::OnDestroy() {
  if (g_instance == this) g_instance = nullptr;
}

void VibrateManager::Haptic(HapticTypes types) {
  if (!GameData1::GetIsVibrate()) return;
  tp::Haptics::Service().Impact(types == HapticTypes::LightImpact ? tp::HapticImpact::Light
                                                                  : tp::HapticImpact::Medium);
}
