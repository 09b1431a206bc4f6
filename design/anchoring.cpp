/*
 * Re-anchors parts without moving them on the design-size canvas, so that extra canvas space
 * shifts them with the chosen edge or centre.
 */
#include "design/anchoring.h"

#include "platform/canvas_shape.h"
#include "platform/node.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"

namespace design {

void AnchorTo(tp::RectTransform& rect, tp::Vec2 anchor) {
  const tp::Vec2 from = rect.anchorMin;
  if (from != rect.anchorMax) return;  // a stretched part follows its parent already
  // Cancels the anchor's own move: going from {0, 1} to {0.5, 1} takes the anchor 540 units right
  // across 1080, so x drops by 540.
  rect.anchoredPosition += tp::Vec2{(from.x - anchor.x) * tp::kDesignWidth, (from.y - anchor.y) * tp::kDesignHeight};
  rect.anchorMin = rect.anchorMax = anchor;
}

void AnchorTo(tp::Node& node, tp::Vec2 anchor) { AnchorTo(node.rect(), anchor); }

void AnchorChildrenTo(tp::Node& node, tp::Vec2 anchor) {
  for (const auto& child : node.children()) AnchorTo(child->rect(), anchor);
}

tp::Node& DesignColumn(tp::Node& parent, const std::string& name) {
  tp::Node& column = parent.AddChild(name);
  tp::RectTransform& r = column.rect();
  r.anchorMin = r.anchorMax = r.pivot = kCentre;
  r.anchoredPosition = {0, 0};
  r.sizeDelta = {tp::kDesignWidth, tp::kDesignHeight};
  return column;
}

tp::Vec2 CanvasGrowth(const tp::Node& anyNode) {
  // A node outside a scene uses the current one; with neither, the design size stands in and the
  // growth is 0.
  const tp::Scene* scene = anyNode.scene() ? anyNode.scene() : tp::Scene::Current();
  const tp::Vec2 canvas = scene ? scene->canvasSize() : tp::Vec2{tp::kDesignWidth, tp::kDesignHeight};
  return {canvas.x - tp::kDesignWidth, canvas.y - tp::kDesignHeight};
}

}  // namespace design
