#pragma once
// A node's rectangle: anchors in the parent (0..1), pivot, anchored position, size delta, scale and
// rotation, the way a designer lays out a portrait canvas. y grows upwards everywhere.
//
// The placement derived from them (own rectangle, position in the parent, transform to the
// world) is worked out once and kept until something it depends on changes: every write to a
// property, and a change of parent, marks the rectangle and its whole subtree stale.

#include <type_traits>

#include "platform/affine.h"
#include "platform/geometry.h"

namespace tp {

class Node;
class RectTransform;

// One property of a rectangle. It reads as its value (`->` reaches the value's members) and
// every write that changes it marks the rectangle's placement stale.
template <class T>
class RectProperty {
 public:
  RectProperty(const RectProperty&) = delete;

  operator const T&() const { return value_; }
  const T& value() const { return value_; }
  const T* operator->() const { return &value_; }

  RectProperty& operator=(const T& value);
  RectProperty& operator=(const RectProperty& other) { return *this = other.value_; }
  RectProperty& operator+=(const T& change) { return *this = value_ + change; }
  RectProperty& operator-=(const T& change) { return *this = value_ - change; }
  // One coordinate of a point.
  void SetX(float x) requires std::is_same_v<T, Vec2> { *this = Vec2{x, value_.y}; }
  void SetY(float y) requires std::is_same_v<T, Vec2> { *this = Vec2{value_.x, y}; }

  friend T operator+(const RectProperty& a, const T& b) { return a.value_ + b; }
  friend T operator-(const RectProperty& a, const T& b) { return a.value_ - b; }
  friend T operator*(const RectProperty& a, float s) { return a.value_ * s; }
  friend bool operator==(const RectProperty& a, const T& b) { return a.value_ == b; }

 private:
  friend class RectTransform;
  RectProperty(RectTransform* owner, T value) : owner_(owner), value_(value) {}
  RectTransform* owner_;
  T value_;
};

class RectTransform {
 public:
  RectTransform() = default;
  RectTransform(const RectTransform&) = delete;
  RectTransform& operator=(const RectTransform&) = delete;

  RectProperty<Vec2> anchorMin{this, {0.5f, 0.5f}};
  RectProperty<Vec2> anchorMax{this, {0.5f, 0.5f}};
  RectProperty<Vec2> pivot{this, {0.5f, 0.5f}};
  RectProperty<Vec2> anchoredPosition{this, {0.0f, 0.0f}};
  RectProperty<Vec2> sizeDelta{this, {100.0f, 100.0f}};
  RectProperty<Vec2> localScale{this, {1.0f, 1.0f}};
  RectProperty<float> localRotation{this, 0.0f};  // degrees, counter-clockwise

  Node& node() const { return *node_; }

  // Insets of the corners from the anchor rectangle (lower-left and upper-right offsets).
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 value);
  void SetOffsetMax(Vec2 value);
  // Anchors stretched over the whole parent with zero offsets.
  void StretchToParent();

  // The rectangle in its own space: origin at the pivot.
  Rect rect() const {
    Resolve();
    return rect_;
  }
  Vec2 size() const { return rect().Size(); }
  // Position of the pivot in the parent's space.
  Vec2 localPosition() const {
    Resolve();
    return localPosition_;
  }
  // Sets anchoredPosition so that the pivot lands on this point of the parent's space.
  void SetLocalPosition(Vec2 position);

  // Own space → world (canvas units) and back.
  Affine LocalToWorld() const {
    Resolve();
    return toWorld_;
  }
  Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }
  // The four world corners: lower-left, upper-left, upper-right, lower-right.
  void GetWorldCorners(Vec2 out[4]) const;
  // Axis-aligned bounds of the world corners.
  Rect WorldRect() const;
  // Is a world point inside the (possibly rotated) rectangle?
  bool ContainsWorldPoint(Vec2 world) const;

  // Size of the parent's rectangle (the canvas for a root), used by the anchors.
  Rect ParentRect() const;

  // Marks the placement of this rectangle and of every one below it stale.
  void Invalidate();
  // The layout step must look at this rectangle again (and so pass through its ancestors).
  void MarkForLayout();

 private:
  friend class Node;
  friend class Layout;
  // Works the placement out again when it is stale (the parent's first).
  void Resolve() const {
    if (stale_) Recompute();
  }
  void Recompute() const;
  void MarkStale();

  Node* node_ = nullptr;
  Vec2 reportedSize_{-1.0f, -1.0f};  // the size components were last told about
  // The placement as last worked out. A stale rectangle's subtree is stale too, so marking
  // stops at the first rectangle that already is.
  mutable bool stale_ = true;
  mutable Rect rect_;
  mutable Vec2 localPosition_;
  mutable Affine toWorld_;
  // The layout step has nothing to do in this subtree until something in it changes. A stale
  // rectangle is never settled, and an unsettled one has no settled ancestor (up to an inactive
  // node, whose activation marks it again).
  bool layoutSettled_ = false;
};

template <class T>
RectProperty<T>& RectProperty<T>::operator=(const T& value) {
  if (!(value_ == value)) {
    value_ = value;
    owner_->Invalidate();
  }
  return *this;
}

}  // namespace tp
