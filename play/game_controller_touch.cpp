// Touch gestures on the board. A gesture starts on a square and follows the finger along that
// square's row or column; what it writes — paint, cross or, in classic mode, erase — is decided
// once at its start. In hint mode a touch reveals one square for coins instead.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/input.h"
#include "platform/node.h"
#include "platform/rect_transform.h"
#include "play/game_controller.h"
#include "progress/game_data.h"
#include "puzzle/cell.h"
#include "puzzle/grid.h"
#include "rewards/currency_overlay.h"
#include "screens/constant.h"
#include "screens/state_manager.h"

namespace {

bool IsHintStatus(CellStatus s) { return s == CellStatus::MarkedHint || s == CellStatus::CrossedHint; }

}  // namespace

void GameController::OnTouchDown(tp::PointerEvent& event) {
  if (grid == nullptr) return;
  if (event.button == tp::PointerButton::Right) CrossNextGesture();
  OnTouchDown_Pos(grid->rect().InverseTransformPoint(event.position));
  // Keyboard strokes have no finger to lift: only a pointer's stroke is held until its release.
  strokeDown_ = strokeStarted_;
}

void GameController::OnTouchUp(tp::PointerEvent&) { strokeDown_ = false; }

int32_t GameController::StrokeLength() const {
  if (!IsStrokeDown()) return 0;
  return std::max(std::abs(strokeEnd_.x - strokeStart_.x), std::abs(strokeEnd_.y - strokeStart_.y)) + 1;
}

void GameController::OnTouchMove(tp::PointerEvent& event) {
  if (grid == nullptr) return;
  OnTouchMove_Pos(grid->rect().InverseTransformPoint(event.position));
}

void GameController::OnTouchDown_Pos(tp::Vec2 pos) { OnTouchDown_Coord(grid->GetCoordByPos(pos)); }

void GameController::OnTouchDown_Coord(tp::Vec2i coord) {
  strokeStarted_ = strokeDown_ = false;
  if (grid == nullptr || !grid->HasCell(coord)) {
    crossNextGesture_ = false;
    return;
  }
  _lastTouched = coord;
  OnTouchDown(*grid->GetCell(coord.x, coord.y));
}

void GameController::OnTouchDown(Cell& cell) {
  const bool crossThisGesture = std::exchange(crossNextGesture_, false);
  if (isDisabledDrawing || isResult) return;
  startUndoSequence = true;
  touchCanceled = false;
  if (isHintMode) {
    if (GameData1::GetGem() < Constant::HINT_PRICE) {
      if (StateManager* states = StateManager::instance()) states->LoadPopup("OUTOFGOLD");
    } else if (cell.status == CellStatus::Unchecked) {
      AddCancellableAction(cell.coord, CellStatus::Unchecked);
      cell.SetStatus(cell.isSolid ? CellStatus::MarkedHint : CellStatus::CrossedHint);
      CurrencyOverlay::DecreaseGem(Constant::HINT_PRICE);
    }
    touchCanceled = true;
    return;
  }
  gesturePaints_ = isMarkMode && !crossThisGesture;
  strokeStarted_ = true;
  strokeStart_ = strokeEnd_ = cell.coord;
  _dragFrom = cell.coord;
  _dragMode = DecideDragModeForCell(cell.status);
  _dragModeImpact = cell.status;
  TryToChangeCell(cell);
}

CellStatus GameController::DecideDragModeForCell(CellStatus cllStatus) const {
  const CellStatus pen = GesturePaints() ? CellStatus::Marked : CellStatus::Crossed;
  if (IsHeartlessMode && (cllStatus == pen || IsHintStatus(cllStatus))) return CellStatus::Unchecked;
  return pen;
}

bool GameController::ShouldBeAffected(CellStatus cllStatus, CellStatus dragImpact) const {
  if (cllStatus == CellStatus::Unchecked) return true;
  return IsHeartlessMode && _dragMode == CellStatus::Unchecked && cllStatus == dragImpact && !IsHintStatus(cllStatus);
}

bool GameController::TryToChangeCell(Cell& cell) {
  if (IsHeartlessMode && cell.status == CellStatus::Unchecked && GesturePaints() && GetSolvedPercent(true) >= 1.0f) {
    touchCanceled = true;
    return false;
  }
  if (!ShouldBeAffected(cell.status, _dragModeImpact)) return false;
  AddCancellableAction(cell.coord, cell.status);
  cell.SetStatus(_dragMode);
  return true;
}

void GameController::OnTouchMove_Pos(tp::Vec2 pos) { OnTouchMove_Coord(grid->GetCoordByPos(pos)); }

void GameController::OnTouchMove_Coord(tp::Vec2i coord) {
  if (grid == nullptr) return;
  if (_dragFrom.x == -1) coord.y = _dragFrom.y;
  if (_dragFrom.y == -1) coord.x = _dragFrom.x;
  if (!(coord == _lastTouched) && grid->HasCell(coord)) {
    // Squares a fast move skipped along the start column or row are entered in order.
    if (coord.x == _dragFrom.x && coord.x == _lastTouched.x) {
      const int32_t step = coord.y > _lastTouched.y ? 1 : -1;
      for (int32_t y = _lastTouched.y + step; y != coord.y; y += step)
        if (grid->HasCell({coord.x, y})) OnTouchEnter(*grid->GetCell(coord.x, y));
    }
    if (coord.y == _dragFrom.y && coord.y == _lastTouched.y) {
      const int32_t step = coord.x > _lastTouched.x ? 1 : -1;
      for (int32_t x = _lastTouched.x + step; x != coord.x; x += step)
        if (grid->HasCell({x, coord.y})) OnTouchEnter(*grid->GetCell(x, coord.y));
    }
    _lastTouched = coord;
    OnTouchEnter(*grid->GetCell(coord.x, coord.y));
    return;
  }
  // One beyond the last square at most, so that coming back onto the board counts as a move.
  _lastTouched = {std::clamp(coord.x, 0, grid->size.x), std::clamp(coord.y, 0, grid->size.y)};
}

void GameController::OnTouchEnter(Cell& cell) {
  if (isDisabledDrawing || touchCanceled || isResult) return;
  if (cell.coord.x != _dragFrom.x && cell.coord.y != _dragFrom.y) return;
  if (strokeStarted_) strokeEnd_ = cell.coord;
  if (!IsHeartlessMode && _dragMode == CellStatus::Unchecked) return;
  if (!TryToChangeCell(cell)) return;
  if (cell.coord.x != _dragFrom.x) _dragFrom.x = -1;
  if (cell.coord.y != _dragFrom.y) _dragFrom.y = -1;
}
