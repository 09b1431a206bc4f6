#include "play/game_controller.h"

namespace {
GameController* g_instance = nullptr;
}

GameController* GameController::instance() { return g_instance; }

void GameController::Awake() { g_instance = this; }

void GameController::OnDestroy() {
  if (g_instance == this) g_instance = nullptr;
}
