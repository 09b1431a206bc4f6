#pragma once
// The play controller: runs one attempt at one level. Squares read the chosen pen and whether the
// tutorial puzzle is loaded.

#include "platform/component.h"

class GameController : public tp::Component {
  TP_COMPONENT(GameController)
 public:
  // The controller of the running game screen; nullptr before it wakes.
  static GameController* instance();

  // true: the paint pen; false: the cross pen.
  bool isMarkMode = true;
  // The guided first puzzle is loaded.
  bool IsTutorial = false;

  void Awake() override;
  void OnDestroy() override;
};
