#include "puzzle/grid.h"

#include "platform/node.h"
#include "puzzle/cell.h"
#include "puzzle/cell_block.h"

float Grid::CellWidth() const {
  return size.x > 0 ? rect().rect().width / static_cast<float>(size.x) : 0.0f;
}

void Grid::RemapReferences(const tp::CloneMap& map) {
  for (Cell*& cell : cells) map.Remap(cell);
  for (CellBlock*& line : columns) map.Remap(line);
}
