/*
 * Turns keys into calls on the editor screen, once a frame, around a cursor square remembered in
 * position_. Pointer use comes first: it hides the cursor and ends the key stroke. Then, if keys
 * are accepted, follow pen and undo, the arrows, and last the keys that start a stroke.
 * strokeRunning_ links the frames: an arrow with Shift draws only while it is set.
 */
#include "editor_screen/editor_keyboard.h"

#include <algorithm>

#include "editor_screen/state_editor.h"
#include "platform/input.h"
#include "platform/node.h"
#include "platform/rect_transform.h"
#include "play/board_zoom.h"
#include "play/keyboard_play.h"
#include "puzzle/grid.h"
#include "screens/state_manager.h"

void EditorKeyboard::RemapReferences(const tp::CloneMap& map) {
  map.Remap(editor);
  map.Remap(cursor);
}

// Keys pressed on another screen, or under a popup or shield, must not draw.
bool EditorKeyboard::AcceptsKeys() const {
  const StateManager* states = StateManager::instance();
  return states && editor && editor->grid && states->CurrentState() == editor && states->ShowingPopups().empty() &&
         !states->IsShieldOn();
}

void EditorKeyboard::Update() {
  if (tp::Input::PointerHoveredThisFrame() || tp::Input::IsPointerDown()) {
    if (cursor) cursor->node().SetActive(false);
    strokeRunning_ = false;
  }
  if (!AcceptsKeys()) return;
  const Grid& grid = *editor->grid;
  if (tp::Input::GetKeyDown(tp::Key::Tab)) editor->OnPenClicked();
  if (tp::Input::GetKeyDown(tp::Key::Z) && tp::Input::IsCtrlHeld()) editor->OnUndoClicked();
  // MoveCursor stands first because it must run on every frame: it also moves the cursor and ends
  // the stroke when Shift is up.
  if (MoveCursor(grid) && strokeRunning_ && tp::Input::IsShiftHeld()) editor->StrokeMove(position_);
  const bool paint = tp::Input::GetKeyDown(tp::Key::Space);
  const bool erase = tp::Input::GetKeyDown(tp::Key::X);
  if (paint || erase) {
    // Clamps position_ to the board, so it has to come before the stroke starts there.
    ShowCursor(grid);
    editor->StrokeDown(position_, erase);
    strokeRunning_ = true;
  }
}

// The first arrow only brings the cursor back where it was; later ones move it.
bool EditorKeyboard::MoveCursor(const Grid& grid) {
  const tp::Vec2i step = ArrowKeyStep();
  if (step.x == 0 && step.y == 0) return false;
  const bool shown = cursor && cursor->node().activeSelf();
  if (shown) position_ = {position_.x + step.x, position_.y + step.y};
  ShowCursor(grid);
  if (!tp::Input::IsShiftHeld()) strokeRunning_ = false;
  return shown;
}

void EditorKeyboard::ShowCursor(const Grid& grid) {
  // Stops the cursor at the edge: on a board 5 wide, a step right from 4 gives 5 and comes back to
  // 4.
  position_ = {std::clamp(position_.x, 0, grid.size.x - 1), std::clamp(position_.y, 0, grid.size.y - 1)};
  if (cursor == nullptr) return;
  // On a zoomed board the view scrolls to show the cursor's square, as on the game board.
  if (auto* zoom = editor->grid->node().Get<BoardZoom>(); zoom && zoom->View().Zoomed()) zoom->Reveal(position_);
  cursor->node().SetActive(true);
  cursor->node().SetAsLastSibling();
  cursor->sizeDelta = grid._cellSize;
  cursor->anchoredPosition = grid.GetPosByCoord(position_);
}
