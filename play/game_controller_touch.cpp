// Touch gestures on the board. A gesture starts on a square and follows the finger along that
// square's row or column; what it writes — paint, cross or, in classic mode, erase — is decided
// once at its start. In hint mode a touch reveals one square for coins instead.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/input.h"
#include "platform/node.h"
#include "platform/rect_transform.h"
#include "play/board_zoom.h"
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
  // Squares out of a zoomed view are hidden: the stroke waits at the edge while the view scrolls.
  const tp::Vec2 at = boardZoom ? boardZoom->ClampToView(event.position) : event.position;
  OnTouchMove_Pos(grid->rect().InverseTransformPoint(at));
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
  // Hint squares count as painted, as the counter shows them: never more than the picture has.
  if (IsHeartlessMode && cell.status == CellStatus::Unchecked && GesturePaints() &&
      PaintedSquares() >= _solidsOnLevel) {
    touchCanceled = true;
    return false;
  }
  if (!ShouldBeAffected(cell.status, _dragModeImpact)) return false;
  // Erasing across an empty square changes nothing and leaves no undo entry.
  if (cell.status != _dragMode) AddCancellableAction(cell.coord, cell.status);
  cell.SetStatus(_dragMode);
  return true;
}

void GameController::OnTouchMove_Pos(tp::Vec2 pos) { OnTouchMove_Coord(grid->GetCoordByPos(pos)); }

void GameController::OnTouchMove_Coord(tp::Vec2i coord) {
  if (grid == nullptr) return;
  if (_dragFrom.x == -1) coord.y = _dragFrom.y;
  if (_dragFrom.y == -1) coord.x = _dragFrom.x;
  if (coord == _lastTouched) return;
  if (grid->HasCell(coord)) {
    EnterSquaresPassedTowards(coord);
    _lastTouched = coord;
    OnTouchEnter(*grid->GetCell(coord.x, coord.y));
    return;
  }
  // Off the board: the stroke still passed every square up to the edge.
  const tp::Vec2i edge{std::clamp(coord.x, 0, grid->size.x - 1), std::clamp(coord.y, 0, grid->size.y - 1)};
  if (grid->HasCell(_lastTouched) && !(edge == _lastTouched)) {
    EnterSquaresPassedTowards(edge);
    OnTouchEnter(*grid->GetCell(edge.x, edge.y));
  }
  // One beyond the edge the finger left by, so that coming back onto the board counts as a move.
  _lastTouched = {std::clamp(coord.x, -1, grid->size.x), std::clamp(coord.y, -1, grid->size.y)};
}

void GameController::EnterSquaresPassedTowards(tp::Vec2i to) {
  if (to.x == _dragFrom.x && to.x == _lastTouched.x) {
    const int32_t step = to.y > _lastTouched.y ? 1 : -1;
    for (int32_t y = _lastTouched.y + step; y != to.y; y += step)
      if (grid->HasCell({to.x, y})) OnTouchEnter(*grid->GetCell(to.x, y));
  }
  if (to.y == _dragFrom.y && to.y == _lastTouched.y) {
    const int32_t step = to.x > _lastTouched.x ? 1 : -1;
    for (int32_t x = _lastTouched.x + step; x != to.x; x += step)
      if (grid->HasCell({x, to.y})) OnTouchEnter(*grid->GetCell(x, to.y));
  }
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
