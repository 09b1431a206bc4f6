#pragma once
// Keeps what a node and everything below it draw — and the touches they catch — inside a
// rectangle: the x range of one rectangle and the y range of another, each read where it lies at
// that moment (absent: no bound that way). A zoomed board shows only its view this way, and its
// clues only beside the view.

#include <optional>

#include "platform/component.h"
#include "platform/geometry.h"

namespace tp {

class RectTransform;

class ClipArea : public Component {
  TP_COMPONENT(ClipArea)
 public:
  ClipArea() { SetKind(ComponentKind::ClipArea); }
  const RectTransform* across = nullptr;  // bounds x
  const RectTransform* down = nullptr;    // bounds y
  bool clipsDrawing = true;
  bool clipsTouches = true;

  // The bounds in canvas units (y up), unbounded axes as wide as floats go.
  Rect WorldBounds() const;
  bool Contains(Vec2 canvasPoint) const;

  void RemapReferences(const CloneMap& map) override;
};

// The clip area on a node that bounds its drawing, if enabled.
const ClipArea* DrawingClip(const Node& node);
// False when an enabled clip area on the node keeps this point's touches out.
bool TouchesPass(const Node& node, Vec2 canvasPoint);

}  // namespace tp
