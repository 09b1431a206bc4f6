#include "platform/canvas_shape.h"

#include <algorithm>

namespace tp {

Vec2 CanvasSizeForScreen(float screenWidth, float screenHeight) {
  if (!(screenWidth > 0.0f) || !(screenHeight > 0.0f)) return {kDesignWidth, kDesignHeight};
  // Compared as products, so that a screen of exactly 9:16 keeps the design size to the unit.
  if (screenHeight * kDesignWidth >= screenWidth * kDesignHeight)
    return {kDesignWidth, std::min(kTallestCanvas, kDesignWidth * screenHeight / screenWidth)};
  return {std::min(kWidestCanvas, kDesignHeight * screenWidth / screenHeight), kDesignHeight};
}

}  // namespace tp
