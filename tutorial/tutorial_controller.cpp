#include "tutorial/tutorial_controller.h"

void TutorialController::IncreaseTutorialIndex() { ++_tutorialIndex; }
