#pragma once
// The canvas takes the screen's shape: taller than 1080 × 1920 on long phones, wider on tablets.
// Screens are drawn in 1080 × 1920 design units; these helpers tie a part so placed to the edge
// of its parent it belongs to, keeping it exactly where it sits on a 1080 × 1920 canvas: the top
// bar to the top, the controls to the bottom, cards to the centre, each centred across.

#include <string>

#include "platform/geometry.h"

namespace tp {
class Node;
class RectTransform;
}  // namespace tp

namespace design {

inline constexpr tp::Vec2 kTopCentre{0.5f, 1.0f};
inline constexpr tp::Vec2 kBottomCentre{0.5f, 0.0f};
inline constexpr tp::Vec2 kCentre{0.5f, 0.5f};

// Moves the anchor of a part whose anchors meet in one point to `anchor` (0..1 of the parent), its
// parent being 1080 × 1920 in the design; the part keeps its place there.
void AnchorTo(tp::RectTransform& rect, tp::Vec2 anchor);
void AnchorTo(tp::Node& node, tp::Vec2 anchor);
// The same for every child of `node`.
void AnchorChildrenTo(tp::Node& node, tp::Vec2 anchor);

// A 1080 × 1920 child in the middle of `parent`: a screen whose parts move together (the level
// complete card and its panels) stands in it, centred however tall or wide the canvas is.
tp::Node& DesignColumn(tp::Node& parent, const std::string& name);

// The canvas beyond 1080 × 1920 in design units (0 on that screen): what a taller or wider
// screen adds.
tp::Vec2 CanvasGrowth(const tp::Node& anyNode);

}  // namespace design
