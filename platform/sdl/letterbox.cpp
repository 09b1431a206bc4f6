#include "platform/sdl/letterbox.h"

#include <algorithm>

namespace tp::sdl {

Letterbox Letterbox::Fit(float viewWidth, float viewHeight, Vec2 canvasSize) {
  Letterbox box;
  box.canvas = canvasSize;
  box.scale = std::max(std::min(viewWidth / canvasSize.x, viewHeight / canvasSize.y), 1e-6f);
  box.origin = {(viewWidth - canvasSize.x * box.scale) * 0.5f, (viewHeight - canvasSize.y * box.scale) * 0.5f};
  return box;
}

}  // namespace tp::sdl
