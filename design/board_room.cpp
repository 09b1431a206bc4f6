#include "design/board_room.h"

#include "design/anchoring.h"
#include "puzzle/grid.h"

namespace design {

void BoardRoom::Update() {
  if (grid == nullptr) return;
  const float extra = CanvasGrowth(node()).y;
  if (extra == grid->extraHeight) return;
  grid->extraHeight = extra;
  grid->Refit();
}

void BoardRoom::RemapReferences(const tp::CloneMap& map) { map.Remap(grid); }

}  // namespace design
