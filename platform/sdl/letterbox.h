#pragma once
// How the 1080 × 1920 design canvas sits in a window: scaled to fit, centred, with bars on the
// sides that are left over. Canvas points have y up from the lower-left corner; window points
// have y down from the top-left corner.

#include "platform/geometry.h"

namespace tp::sdl {

inline constexpr float kCanvasWidth = 1080.0f;
inline constexpr float kCanvasHeight = 1920.0f;

struct Letterbox {
  float scale = 1.0f;  // window units per canvas unit
  Vec2 origin;         // window point of the canvas's top-left corner

  // The largest fit of the canvas into a view of this size (pixels or window points).
  static Letterbox Fit(float viewWidth, float viewHeight);

  Vec2 CanvasToWindow(Vec2 canvas) const {
    return {origin.x + canvas.x * scale, origin.y + (kCanvasHeight - canvas.y) * scale};
  }
  // Points in the bars come out outside 0..1080 × 0..1920.
  Vec2 WindowToCanvas(Vec2 window) const {
    return {(window.x - origin.x) / scale, kCanvasHeight - (window.y - origin.y) / scale};
  }
};

}  // namespace tp::sdl
