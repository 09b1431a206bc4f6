/*
 * Places rectangles once per frame and tells components when a rectangle's size changed. Run
 * starts one recursive walk at the root. At each active, unsettled node the walk first lets an
 * aspect keeper set that node's own rectangle, then lets a layout group place its children, then
 * reports the size, and only then goes down. Children measure against their parent, so this order
 * matters. The settled mark on each rectangle carries over to the next walk and lets it stop
 * early.
 */
#include "platform/layout.h"

#include <vector>

#include "platform/node.h"
#include "platform/ui.h"

namespace tp {

namespace {

void ApplyAspect(RectTransform& r, const AspectRatioKeeper& keeper) {
  if (keeper.aspectRatio <= 0.0f) return;
  const Vec2 parent = r.ParentRect().Size();
  const float ratio = keeper.aspectRatio;
  switch (keeper.mode) {
    case AspectRatioKeeper::Mode::None:
      return;
    case AspectRatioKeeper::Mode::WidthControlsHeight: {
      const float width = r.size().x;
      // sizeDelta is what the size adds to the span between the anchors, so that span is taken off
      // the wanted height. With width 200, ratio 2, anchors 0 to 0.5 and a parent 100 high, it
      // becomes 100 - 50 = 50.
      r.sizeDelta.SetY(width / ratio - (r.anchorMax->y - r.anchorMin->y) * parent.y);
      return;
    }
    case AspectRatioKeeper::Mode::HeightControlsWidth: {
      const float height = r.size().y;
      r.sizeDelta.SetX(height * ratio - (r.anchorMax->x - r.anchorMin->x) * parent.x);
      return;
    }
    case AspectRatioKeeper::Mode::FitInParent:
    case AspectRatioKeeper::Mode::EnvelopeParent: {
      const bool fit = keeper.mode == AspectRatioKeeper::Mode::FitInParent;
      const bool parentWider = parent.y > 0 && parent.x / parent.y > ratio;
      Vec2 size;
      // A 400 by 200 parent with ratio 1 is the wider one: fitting takes its height and gives 200
      // by 200, enveloping takes its width and gives 400 by 400.
      if (parentWider == fit)
        size = {parent.y * ratio, parent.y};
      else
        size = {parent.x, ratio > 0 ? parent.x / ratio : 0};
      r.anchorMin = {0, 0};
      r.anchorMax = {1, 1};
      r.anchoredPosition = {0, 0};
      // The anchors now span the whole parent, so only the difference is stored: 200 by 200 in a
      // 400 by 200 parent gives (-200, 0).
      r.sizeDelta = size - parent;
      return;
    }
  }
}

void ApplyLayoutGroup(Node& node, const LayoutGroup& group) {
  const Rect area = node.rect().rect();
  std::vector<Node*> items;
  for (auto& child : node.children())
    if (child->activeSelf()) items.push_back(child.get());
  // Also keeps the division by the item count below from dividing by zero.
  if (items.empty()) return;

  const float innerW = area.width - group.paddingLeft - group.paddingRight;
  const float innerH = area.height - group.paddingTop - group.paddingBottom;
  const float gaps = group.spacing * static_cast<float>(items.size() - 1);
  // Three items in an inner length of 100 with spacing 5 have gaps of 10, so each gets 30.
  const float share = ((group.vertical ? innerH : innerW) - gaps) / static_cast<float>(items.size());

  float total = gaps;
  for (Node* item : items) {
    RectTransform& r = item->rect();
    r.anchorMin = r.anchorMax = {0, 1};  // placed from the top-left corner
    if (group.controlChildWidth) r.sizeDelta.SetX(group.vertical ? innerW : share);
    if (group.controlChildHeight) r.sizeDelta.SetY(group.vertical ? share : innerH);
    total += group.vertical ? r.sizeDelta->y : r.sizeDelta->x;
  }

  // Space left over moves the whole row, not the gaps: 20 free with an alignment of 0.5 starts the
  // first item 10 past the padding. When items overflow this is negative and the row starts
  // earlier.
  const float free = (group.vertical ? innerH : innerW) - total;
  float cursor = (group.vertical ? group.paddingTop : group.paddingLeft) +
                 free * (group.vertical ? group.childAlignment.y : group.childAlignment.x);
  for (Node* item : items) {
    RectTransform& r = item->rect();
    const Vec2 size = r.sizeDelta;
    Vec2 topLeft;
    if (group.vertical) {
      const float x = group.paddingLeft + (innerW - size.x) * group.childAlignment.x;
      topLeft = {x, -cursor};
      cursor += size.y + group.spacing;
    } else {
      const float y = group.paddingTop + (innerH - size.y) * group.childAlignment.y;
      // Offsets are counted downward from the top while y points up, hence the minus sign.
      topLeft = {cursor, -y};
      cursor += size.x + group.spacing;
    }
    // anchoredPosition is the pivot's offset from the top-left anchor.
    r.anchoredPosition = {topLeft.x + size.x * r.pivot->x, topLeft.y - size.y * (1.0f - r.pivot->y)};
  }
}

}  // namespace

// A subtree where nothing changed since it was last laid out is passed over whole. Aspect keepers
// and layout groups are applied every frame (their settings are plain values), so their nodes are
// never settled.
bool Layout::Visit(Node& node) {
  if (!node.activeSelf()) return true;  // activating it marks it again
  RectTransform& r = node.rect();
  if (r.layoutSettled_) return true;
  if (node.placesRectangles()) {
    if (auto* keeper = node.Get<AspectRatioKeeper>(); keeper && keeper->enabled()) ApplyAspect(r, *keeper);
    if (auto* group = node.Get<LayoutGroup>(); group && group->enabled()) ApplyLayoutGroup(node, *group);
  }

  const Vec2 size = r.size();
  if (!(size == r.reportedSize_)) {
    // A negative width stands for a size not yet reported: the first one is stored without a
    // callback.
    const bool first = r.reportedSize_.x < 0;
    r.reportedSize_ = size;
    if (!first) {
      // An index and a count read anew each round keep the loop valid when a callback adds
      // components.
      for (size_t i = 0; i < node.components().size(); ++i) {
        Component& c = *node.components()[i];
        if (c.isActiveAndEnabled()) c.OnRectTransformDimensionsChange();
      }
    }
  }
  for (size_t i = 0; i < node.children().size(); ++i) Visit(*node.children()[i]);
  // What the callbacks changed on the way marked itself again; read the children's marks now.
  bool settled = !node.placesRectangles() && !r.stale_;
  for (const auto& child : node.children()) settled = settled && (!child->activeSelf() || child->rect().layoutSettled_);
  // A settled node hides its whole subtree from the next walk, so a change anywhere below has to
  // clear this mark on the ancestors too.
  r.layoutSettled_ = settled;
  return settled;
}

void Layout::Run(Node& root) { Visit(root); }

}  // namespace tp
