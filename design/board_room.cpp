#include "design/board_room.h"

#include "platform/canvas_shape.h"
#include "platform/node.h"
#include "platform/rect_transform.h"
#include "presentation/ui_shifter.h"
#include "puzzle/grid.h"

namespace design {

void BoardRoom::Fit() {
  if (grid == nullptr || grid->GridRectTransform == nullptr) return;
  // The room is the safe part of the screen the frame stands in, less what the top rows take more
  // when the cut-out shifter moved them its long way.
  const tp::Node* parent = node().parent();
  const float height = parent ? parent->rect().rect().height : tp::kDesignHeight;
  const float drop = UIShifter::CurrentScreenArea().HasCutOut() ? UIShifter::kCutOutShift - UIShifter::kPlainShift : 0.0f;
  const float extra = height - tp::kDesignHeight - drop;
  if (extra == grid->extraHeight && drop == drop_) return;
  // Before the first board the frame itself holds the designed place; afterwards the record does.
  const bool recorded = grid->GridOriginalDeltaSize.x > 0.0f;
  const tp::Vec2 down{0.0f, drop_ - drop};
  if (recorded)
    grid->gridOriginalAnchorPos += down;
  else
    grid->GridRectTransform->anchoredPosition += down;
  drop_ = drop;
  grid->extraHeight = extra;
  grid->Refit();
}

void BoardRoom::RemapReferences(const tp::CloneMap& map) { map.Remap(grid); }

}  // namespace design
