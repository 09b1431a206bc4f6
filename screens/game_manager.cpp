#include "screens/game_manager.h"

#include "platform/clock.h"
#include "platform/input.h"
#include "presentation/audio_system.h"

void GameManager::Start() {
  AudioSystem::Init();
  tp::Time::SetTargetFrameRate(300);
  tp::Input::SetMultiTouch(false);  // one touch at a time reaches the game
}
