#include "design/promotion_room.h"

#include <algorithm>

#include "platform/node.h"
#include "platform/rect_transform.h"
#include "platform/ui.h"

namespace design {

void PromotionRoom::Update() {
  const bool shown = std::any_of(promotions.begin(), promotions.end(), [](const tp::OpacityGroup* group) {
    return group && (group->alpha > 0.0f || group->blocksRaycasts);
  });
  const float bottom = shown ? height : 0.0f;
  if (cards && cards->offsetMin().y != bottom) cards->SetOffsetMin({cards->offsetMin().x, bottom});
  if (strip && strip->activeSelf() != shown) strip->SetActive(shown);
}

}  // namespace design
