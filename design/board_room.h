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

  void Update() override { Fit(); }
  void RemapReferences(const tp::CloneMap& map) override;
  // Takes the room the screen gives now and refits a board on show to it.
  void Fit();

 private:
  float drop_ = 0.0f;  // how far the frame was moved down for the cut-out shift
};

}  // namespace design
