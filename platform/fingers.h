#pragma once
// Touches with more than one finger. One finger is the pointer, exactly as a mouse (Input); two
// fingers are a pinch and a pan, which the game reads as motion since it last looked. A finger
// that lands is handed on as the pointer only when the frame's events are over and no second
// finger came with it, so fingers that land together never start a stroke; a second finger that
// comes later ends the first one's stroke where it is. Positions in canvas units, y up.

#include <cstdint>

#include "platform/geometry.h"

namespace tp {

// What two fingers did since the game last took it.
struct TwoFingerMotion {
  bool active = false;     // two fingers are down now
  Vec2 midpoint{0, 0};     // where they are now (or were last)
  Vec2 pressMidpoint{0, 0};  // where they landed
  float scale = 1.0f;      // their spread now ÷ their spread when last taken
  Vec2 moved{0, 0};        // their midpoint's travel since last taken
  int taps = 0;            // two-finger taps completed (both lifted having barely moved)
};

class Fingers {
 public:
  static void Down(int64_t finger, Vec2 position);
  static void Move(int64_t finger, Vec2 position);
  static void Up(int64_t finger, Vec2 position);
  // Called once a frame after the events: hands a lone new finger on as the pointer.
  static void DeliverPending();
  // The motion since the previous call; clears the scale, travel and taps.
  static TwoFingerMotion TakeMotion();
  static bool TwoDown();
  static void Reset();

  // A two-finger touch counts as a tap when neither its midpoint nor its spread moved more.
  static constexpr float kTapSlop = 24.0f;
};

}  // namespace tp
