#pragma once
// The board on the game screen: its squares, one clue line per column and per row, and the
// board's colours. The component sits on the board's own rectangle, the one that holds the squares
// (its width ÷ the number of columns is the width of one square).

#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"

class Cell;
class CellBlock;

class Grid : public tp::Component {
  TP_COMPONENT(Grid)
 public:
  // Columns (x) and rows (y) of the current puzzle.
  tp::Vec2i size{10, 10};
  // Square (x, y) at index x + y × width.
  std::vector<Cell*> cells;
  // The width column clue lines (index x), then the height row clue lines (index width + y).
  std::vector<CellBlock*> columns;

  // Colours of the screen design.
  tp::Color solidColor;  // painted fill
  tp::Color crossColor;  // cross
  tp::Color errorColor;  // mistake flash
  tp::Color IncompleteBackgroundColor;
  tp::Color CompleteBackgroundColor;
  tp::Color IncompleteTextColor;
  tp::Color CompleteTextColor;

  // The attempt plays classic mode: the squares accept every change and report no mistakes.
  bool HeartlessMode = false;

  Cell* GetCell(int32_t x, int32_t y) const { return cells.at(static_cast<size_t>(x + y * size.x)); }
  CellBlock* GetCol(int32_t x) const { return columns.at(static_cast<size_t>(x)); }
  CellBlock* GetRow(int32_t y) const { return columns.at(static_cast<size_t>(size.x + y)); }

  // Width of one square in the board's local units.
  float CellWidth() const;

  void RemapReferences(const tp::CloneMap& map) override;
};
