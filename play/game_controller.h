#pragma once
// The play controller: runs one attempt at one level. Squares read the chosen pen and whether the
// tutorial puzzle is loaded.

#include "platform/scene_singleton.h"

class GameController : public tp::SceneSingleton<GameController> {
  TP_COMPONENT(GameController)
 public:
  // true: the paint pen; false: the cross pen.
  bool isMarkMode = true;
  // The guided first puzzle is loaded.
  bool IsTutorial = false;
};
