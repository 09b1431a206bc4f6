#include "tutorial/tutorial_controller.h"

namespace {
TutorialController* g_instance = nullptr;
}

TutorialController* TutorialController::instance() { return g_instance; }

void TutorialController::Awake() { g_instance = this; }

void TutorialController::OnDestroy() {
  if (g_instance == this) g_instance = nullptr;
}

void TutorialController::IncreaseTutorialIndex() { ++_tutorialIndex; }
