#include "screens/game_manager.h"

#include "platform/clock.h"
#include "platform/input.h"
#include "presentation/audio_system.h"

namespace {
GameManager* g_instance = nullptr;
}

GameManager* GameManager::instance() { return g_instance; }

void GameManager::Awake() { g_instance = this; }

void GameManager::Start() {
  AudioSystem::Init();
  tp::Time::SetTargetFrameRate(300);
  tp::Input::SetMultiTouch(false);  // one touch at a time reaches the game
}

void GameManager::OnDestroy() {
  if (g_instance == this) g_instance = nullptr;
}
