#include "play/keyboard_play.h"

#include <algorithm>

#include "platform/input.h"
#include "platform/node.h"
#include "platform/rect_transform.h"
#include "play/game_controller.h"
#include "play/state_game.h"
#include "puzzle/grid.h"
#include "screens/state_manager.h"

tp::Vec2i ArrowKeyStep() {
  if (tp::Input::GetKeyDown(tp::Key::Left)) return {-1, 0};
  if (tp::Input::GetKeyDown(tp::Key::Right)) return {1, 0};
  if (tp::Input::GetKeyDown(tp::Key::Up)) return {0, -1};
  if (tp::Input::GetKeyDown(tp::Key::Down)) return {0, 1};
  return {0, 0};
}

bool KeyboardPlay::CursorShown() const { return cursor && cursor->node().activeSelf(); }

// Keys reach the board only where a touch could: on the game screen, with nothing above it.
bool KeyboardPlay::AcceptsKeys() const {
  const StateManager* states = StateManager::instance();
  const GameController* controller = GameController::instance();
  if (states == nullptr || controller == nullptr || grid == nullptr || controller->picture() == nullptr) return false;
  return states->CurrentStateName() == "GAME" && states->ShowingPopups().empty() && !states->IsShieldOn();
}

void KeyboardPlay::Update() {
  if (tp::Input::PointerHoveredThisFrame() || tp::Input::IsPointerDown()) {
    HideCursor();
    gestureRunning_ = false;
  }
  if (!AcceptsKeys()) return;
  GameController& controller = *GameController::instance();
  if (tp::Input::GetKeyDown(tp::Key::Tab) && controller.stateGame) controller.stateGame->OnPenModeClicked();
  if (tp::Input::GetKeyDown(tp::Key::H)) controller.ToggleHint();
  if (tp::Input::GetKeyDown(tp::Key::Z) && tp::Input::IsCtrlHeld()) controller.OnClickUndo();

  if (MoveCursor() && gestureRunning_ && tp::Input::IsShiftHeld()) controller.OnTouchMove_Coord(position_);
  const bool paint = tp::Input::GetKeyDown(tp::Key::Space);
  const bool cross = tp::Input::GetKeyDown(tp::Key::X);
  if (paint || cross) {
    ShowCursor();
    if (cross) controller.CrossNextGesture();
    controller.OnTouchDown_Coord(position_);
    gestureRunning_ = true;
  }
}

// The first arrow only brings the cursor back where it was; later ones move it.
bool KeyboardPlay::MoveCursor() {
  const tp::Vec2i step = ArrowKeyStep();
  if (step.x == 0 && step.y == 0) return false;
  if (!CursorShown()) {
    ShowCursor();
    return false;
  }
  position_ = {std::clamp(position_.x + step.x, 0, grid->size.x - 1), std::clamp(position_.y + step.y, 0, grid->size.y - 1)};
  ShowCursor();
  if (!tp::Input::IsShiftHeld()) gestureRunning_ = false;
  return true;
}

void KeyboardPlay::ShowCursor() {
  if (cursor == nullptr) return;
  position_ = {std::clamp(position_.x, 0, grid->size.x - 1), std::clamp(position_.y, 0, grid->size.y - 1)};
  cursor->node().SetActive(true);
  cursor->node().SetAsLastSibling();
  cursor->sizeDelta = grid->_cellSize;
  cursor->anchoredPosition = grid->GetPosByCoord(position_);
}

void KeyboardPlay::HideCursor() {
  if (cursor) cursor->node().SetActive(false);
}

void KeyboardPlay::RemapReferences(const tp::CloneMap& map) {
  map.Remap(grid);
  map.Remap(cursor);
}
