#pragma once
// The editor's keys, as on the game's board: the arrow keys move a cursor square; Space starts a
// stroke there with the chosen pen and X one that erases; Shift with an arrow carries the stroke
// on along its line. Tab switches the pen and Ctrl+Z undoes. The cursor shows once a key is used
// and hides on the next mouse move.

#include "platform/component.h"
#include "platform/geometry.h"

namespace tp {
class RectTransform;
}
class Grid;
class StateEditor;

class EditorKeyboard : public tp::Component {
  TP_COMPONENT(EditorKeyboard)
 public:
  StateEditor* editor = nullptr;
  tp::RectTransform* cursor = nullptr;  // a square outline on the editor's board, hidden at first

  void Update() override;
  void RemapReferences(const tp::CloneMap& map) override;

 private:
  bool AcceptsKeys() const;
  bool MoveCursor(const Grid& grid);
  void ShowCursor(const Grid& grid);

  tp::Vec2i position_{0, 0};
  bool strokeRunning_ = false;
};
