#include "presentation/vibrate_manager.h"

#include "progress/game_data.h"

void VibrateManager::Haptic(HapticTypes types) {
  if (!GameData1::GetIsVibrate()) return;
  tp::Haptics::Service().Impact(types == HapticTypes::LightImpact ? tp::HapticImpact::Light
                                                                  : tp::HapticImpact::Medium);
}
