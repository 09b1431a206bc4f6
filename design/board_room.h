#pragma once
// Gives the board the room between the screen's top bar and its controls: on a screen taller
// than the design the board may grow into the extra height, and it refits when the window or the
// page changes shape while a puzzle is shown.

#include "platform/component.h"

class Grid;

namespace design {

class BoardRoom : public tp::Component {
  TP_COMPONENT(BoardRoom)
 public:
  Grid* grid = nullptr;

  void Update() override;
  void RemapReferences(const tp::CloneMap& map) override;
};

}  // namespace design
