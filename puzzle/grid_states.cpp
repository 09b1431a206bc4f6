// Board-wide services: restoring every square from a board state map, crossing the rest of the
// complete lines and passing a pen change on.
#include <algorithm>

#include "platform/log.h"
#include "platform/node.h"
#include "puzzle/cell.h"
#include "puzzle/cell_block.h"
#include "puzzle/cell_status.h"
#include "puzzle/grid.h"

void Grid::SetupStatesMap(const std::string& map) {
  if (cells.empty()) return;
  tp::Log::Warning(map);
  // A short map leaves the remaining squares as they are; letters beyond the board are ignored.
  const size_t restored = std::min(cells.size(), map.size());
  for (size_t i = 0; i < restored; ++i)
    cells[i]->SetStateSilent(StatusFromLetter(map[i]).value_or(CellStatus::Unchecked));
  for (CellBlock* line : columns) line->CompareRowMap();
}

void Grid::NoteAutoFill() {
  if (autoFillLogged) return;
  autoFillLogged = true;
  tp::Log::Warning("Auto fill");
}

void Grid::CheckAndAutoFill() {
  for (int32_t x = 0; x < size.x; ++x)
    if (GetCol(x)->CompareRowMap()) AutoFillCol(x);
  for (int32_t y = 0; y < size.y; ++y)
    if (GetRow(y)->CompareRowMap()) AutoFillRow(y);
}

void Grid::AutoFillCol(int32_t x) {
  NoteAutoFill();
  for (int32_t y = 0; y < size.y; ++y) GetCell(x, y)->AutoFill();
}

void Grid::AutoFillRow(int32_t y) {
  NoteAutoFill();
  for (int32_t x = 0; x < size.x; ++x) GetCell(x, y)->AutoFill();
}

void Grid::OnModeChange(bool value) {
  for (Cell* cell : cells) cell->OnPenModeChange(value);
}
