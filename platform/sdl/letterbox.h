#pragma once
// How the design canvas sits in a window: scaled to fit, centred, with bars on the sides that are
// left over (where the screen is taller or wider than the canvas grows). Canvas points have y up
// from the lower-left corner; window points have y down from the top-left corner.

#include "platform/canvas_shape.h"
#include "platform/geometry.h"

namespace tp::sdl {

struct Letterbox {
  float scale = 1.0f;  // window units per canvas unit
  Vec2 origin;         // window point of the canvas's top-left corner
  Vec2 canvas{kDesignWidth, kDesignHeight};  // the canvas's size in design units

  // The largest fit of a canvas of this size into a view of this size (pixels or window points).
  static Letterbox Fit(float viewWidth, float viewHeight, Vec2 canvasSize = {kDesignWidth, kDesignHeight});

  Vec2 CanvasToWindow(Vec2 canvasPoint) const {
    return {origin.x + canvasPoint.x * scale, origin.y + (canvas.y - canvasPoint.y) * scale};
  }
  // Points in the bars come out outside the canvas.
  Vec2 WindowToCanvas(Vec2 window) const {
    return {(window.x - origin.x) / scale, canvas.y - (window.y - origin.y) / scale};
  }
};

}  // namespace tp::sdl
