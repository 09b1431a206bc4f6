#include "platform/rect_transform.h"

#include <algorithm>

#include "platform/node.h"

namespace tp {

Vec2 RectTransform::offsetMin() const { return anchoredPosition - Vec2::Scale(sizeDelta, pivot); }

Vec2 RectTransform::offsetMax() const {
  return anchoredPosition + Vec2::Scale(sizeDelta, Vec2{1, 1} - pivot);
}

void RectTransform::SetOffsetMin(Vec2 value) {
  const Vec2 change = value - offsetMin();
  sizeDelta -= change;
  anchoredPosition += Vec2::Scale(change, Vec2{1, 1} - pivot);
}

void RectTransform::SetOffsetMax(Vec2 value) {
  const Vec2 change = value - offsetMax();
  sizeDelta += change;
  anchoredPosition += Vec2::Scale(change, pivot);
}

void RectTransform::StretchToParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {0, 0};
  sizeDelta = {0, 0};
}

Rect RectTransform::ParentRect() const {
  const Node* parent = node_ ? node_->parent() : nullptr;
  return parent ? parent->rect().rect() : Rect{};
}

void RectTransform::Invalidate() {
  if (!stale_) MarkStale();
  MarkForLayout();
}

void RectTransform::MarkStale() {
  stale_ = true;
  layoutSettled_ = false;
  if (node_ == nullptr) return;
  for (const auto& child : node_->children())
    if (!child->rect().stale_) child->rect().MarkStale();
}

void RectTransform::MarkForLayout() {
  for (Node* n = node_; n != nullptr; n = n->parent()) n->rect().layoutSettled_ = false;
  if (node_ == nullptr) layoutSettled_ = false;
}

void RectTransform::Recompute() const {
  const Node* parentNode = node_ ? node_->parent() : nullptr;
  const RectTransform* parent = parentNode ? &parentNode->rect() : nullptr;
  const Rect parentRect = parent ? parent->rect() : Rect{};

  const Vec2 size = Vec2::Scale(anchorMax - anchorMin, parentRect.Size()) + sizeDelta;
  rect_ = {-pivot->x * size.x, -pivot->y * size.y, size.x, size.y};

  const Vec2 anchorPoint = anchorMin + Vec2::Scale(anchorMax - anchorMin, pivot);
  localPosition_ = parentRect.Min() + Vec2::Scale(anchorPoint, parentRect.Size()) + anchoredPosition;

  const Affine own = Affine::Translate(localPosition_) * Affine::Rotate(localRotation) *
                     Affine::Scale(localScale);
  toWorld_ = parent ? parent->LocalToWorld() * own : own;
  stale_ = false;
}

void RectTransform::SetLocalPosition(Vec2 position) {
  anchoredPosition += position - localPosition();
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
  const Rect r = rect();
  const Affine m = LocalToWorld();
  out[0] = m.Apply({r.x, r.y});
  out[1] = m.Apply({r.x, r.y + r.height});
  out[2] = m.Apply({r.x + r.width, r.y + r.height});
  out[3] = m.Apply({r.x + r.width, r.y});
}

Rect RectTransform::WorldRect() const {
  Vec2 c[4];
  GetWorldCorners(c);
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (const Vec2& p : c) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
  const Vec2 local = InverseTransformPoint(world);
  const Rect r = rect();
  return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

}  // namespace tp
