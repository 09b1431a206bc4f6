#include "platform/clip_area.h"

#include <limits>

#include "platform/node.h"
#include "platform/rect_transform.h"

namespace tp {

Rect ClipArea::WorldBounds() const {
  constexpr float kFar = std::numeric_limits<float>::max() / 4;
  Rect bounds{-kFar, -kFar, 2 * kFar, 2 * kFar};
  if (across) {
    const Rect r = across->WorldRect();
    bounds.x = r.x;
    bounds.width = r.width;
  }
  if (down) {
    const Rect r = down->WorldRect();
    bounds.y = r.y;
    bounds.height = r.height;
  }
  return bounds;
}

bool ClipArea::Contains(Vec2 canvasPoint) const { return WorldBounds().Contains(canvasPoint); }

void ClipArea::RemapReferences(const CloneMap& map) {
  map.Remap(across);
  map.Remap(down);
}

const ClipArea* DrawingClip(const Node& node) {
  const auto* clip = node.GetOfKind<ClipArea>(ComponentKind::ClipArea);
  return clip && clip->enabled() && clip->clipsDrawing ? clip : nullptr;
}

bool TouchesPass(const Node& node, Vec2 canvasPoint) {
  const auto* clip = node.GetOfKind<ClipArea>(ComponentKind::ClipArea);
  return clip == nullptr || !clip->enabled() || !clip->clipsTouches || clip->Contains(canvasPoint);
}

}  // namespace tp
