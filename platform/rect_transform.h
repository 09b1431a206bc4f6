#pragma once
// A node's rectangle: anchors in the parent (0..1), pivot, anchored position, size delta, scale and
// rotation, the way a designer lays out a portrait canvas. y grows upwards everywhere.

#include "platform/affine.h"
#include "platform/geometry.h"

namespace tp {

class Node;

class RectTransform {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0.0f, 0.0f};
  Vec2 sizeDelta{100.0f, 100.0f};
  Vec2 localScale{1.0f, 1.0f};
  float localRotation = 0.0f;  // degrees, counter-clockwise

  Node& node() const { return *node_; }

  // Insets of the corners from the anchor rectangle (lower-left and upper-right offsets).
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 value);
  void SetOffsetMax(Vec2 value);
  // Anchors stretched over the whole parent with zero offsets.
  void StretchToParent();

  // The rectangle in its own space: origin at the pivot.
  Rect rect() const;
  Vec2 size() const { return rect().Size(); }
  // Position of the pivot in the parent's space.
  Vec2 localPosition() const;
  // Sets anchoredPosition so that the pivot lands on this point of the parent's space.
  void SetLocalPosition(Vec2 position);

  // Own space → world (canvas units) and back.
  Affine LocalToWorld() const;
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

 private:
  friend class Node;
  friend class Layout;
  Node* node_ = nullptr;
  Vec2 reportedSize_{-1.0f, -1.0f};  // the size components were last told about
};

}  // namespace tp
