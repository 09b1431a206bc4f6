#pragma once
// The guided first puzzle. Its step is the whole of its state: the board, the play controller, the
// game screen and the squares consult it to decide which inputs the current step allows.

#include <cstdint>

#include "platform/scene_singleton.h"

class TutorialController : public tp::SceneSingleton<TutorialController> {
  TP_COMPONENT(TutorialController)
 public:
  // The current step, 0 … 15. Outside a running tutorial it rests at 0 (never run, or skipped)
  // or 15 (finished).
  int32_t TutorialIndex() const { return _tutorialIndex; }

  // Moves to the next step.
  void IncreaseTutorialIndex();

 private:
  int32_t _tutorialIndex = 0;
};
