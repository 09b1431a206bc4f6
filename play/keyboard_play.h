#pragma once
// Keyboard play on the desktop: the arrow keys move a cursor square over the board; Space paints
// and X crosses it — a one-square gesture through the same touch rules — and Shift with an arrow
// carries that gesture on along its line. Tab switches the pen, H toggles hint mode and Ctrl+Z
// undoes. The cursor shows once a key is used and hides on the next mouse move.

#include "platform/component.h"
#include "platform/geometry.h"

namespace tp {
class RectTransform;
}
class Grid;

// The step of the arrow key pressed this frame, (0, 0) for none; y grows downwards.
tp::Vec2i ArrowKeyStep();

class KeyboardPlay : public tp::Component {
  TP_COMPONENT(KeyboardPlay)
 public:
  Grid* grid = nullptr;
  tp::RectTransform* cursor = nullptr;  // a square outline on the board, hidden at first

  tp::Vec2i Position() const { return position_; }
  bool CursorShown() const;

  void Update() override;
  void RemapReferences(const tp::CloneMap& map) override;

 private:
  bool AcceptsKeys() const;
  bool MoveCursor();
  void ShowCursor();
  void HideCursor();

  tp::Vec2i position_{0, 0};
  bool gestureRunning_ = false;
};
