#pragma once
// The design canvas takes the screen's shape. It is 1080 units across on screens taller than
// 9:16 and grows in height with them up to 9:21; on wider screens it is 1920 units high and grows
// in width up to 3:4. Beyond those shapes it stops growing, and bars fill what is left.

#include "platform/geometry.h"

namespace tp {

inline constexpr float kDesignWidth = 1080.0f;
inline constexpr float kDesignHeight = 1920.0f;
inline constexpr float kTallestCanvas = kDesignWidth * 21.0f / 9.0f;  // 2520
inline constexpr float kWidestCanvas = kDesignHeight * 3.0f / 4.0f;   // 1440

// The canvas, in design units, for a screen of this size (any unit: only its shape counts).
Vec2 CanvasSizeForScreen(float screenWidth, float screenHeight);

// Insets of the screen's safe area from the canvas's edges, in design units: what a cut-out or a
// home indicator covers.
struct SafeArea {
  float top = 0.0f;
  float bottom = 0.0f;
  float left = 0.0f;
  float right = 0.0f;
  bool operator==(const SafeArea&) const = default;
};

}  // namespace tp
