#include "puzzle/grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/node.h"
#include "platform/ui.h"
#include "puzzle/cell.h"
#include "puzzle/cell_block.h"

namespace {

// ⌊value⌋ as a square coordinate; far-off points stay far off instead of overflowing.
int32_t FloorToCoord(float value) {
  constexpr float kLimit = 1e9f;
  if (std::isnan(value)) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(std::floor(std::clamp(value, -kLimit, kLimit)));
}

}  // namespace

float Grid::CellWidth() const {
  return size.x > 0 ? rect().rect().width / static_cast<float>(size.x) : 0.0f;
}

tp::Vec2i Grid::GetCoordByPos(tp::Vec2 pos) const {
  // Before the first generation there are no squares: every point is off the board.
  if (_cellSize.x <= 0.0f || _cellSize.y <= 0.0f) return {-1, -1};
  return {FloorToCoord(pos.x / _cellSize.x), FloorToCoord(-pos.y / _cellSize.y)};
}

tp::Vec2 Grid::GetPosByCoord(tp::Vec2i coord) const {
  return {_cellSize.x * (static_cast<float>(coord.x) + 0.5f), -_cellSize.y * (static_cast<float>(coord.y) + 0.5f)};
}

bool Grid::HasCell(tp::Vec2i p) const { return p.x >= 0 && p.x < size.x && p.y >= 0 && p.y < size.y; }

void Grid::Awake() { RecordDesign(); }

// The frame as the screen design placed it, before any puzzle fitted it.
void Grid::RecordDesign() {
  if (designRecorded_ || GridRectTransform == nullptr) return;
  gridOriginalAnchorPos = GridRectTransform->anchoredPosition;
  GridOriginalDeltaSize = GridRectTransform->sizeDelta;
  designRecorded_ = true;
}

void Grid::RemapReferences(const tp::CloneMap& map) {
  map.Remap(cellTemplate);
  map.Remap(colTemplate);
  map.Remap(rowTemplate);
  for (Cell*& cell : cells) map.Remap(cell);
  for (CellBlock*& line : columns) map.Remap(line);
  for (tp::RectTransform*& divider : dividers) map.Remap(divider);
  map.Remap(ratioFit);
  map.Remap(GridRectTransform);
  map.Remap(BackGroundRectTranform);
  map.Remap(_canvasScl);
}
