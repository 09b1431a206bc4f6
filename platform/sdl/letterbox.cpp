#include "platform/sdl/letterbox.h"

#include <algorithm>

namespace tp::sdl {

Letterbox Letterbox::Fit(float viewWidth, float viewHeight) {
  Letterbox box;
  box.scale = std::max(std::min(viewWidth / kCanvasWidth, viewHeight / kCanvasHeight), 1e-6f);
  box.origin = {(viewWidth - kCanvasWidth * box.scale) * 0.5f, (viewHeight - kCanvasHeight * box.scale) * 0.5f};
  return box;
}

}  // namespace tp::sdl
