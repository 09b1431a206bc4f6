#include "platform/fingers.h"

#include <array>
#include <cmath>

#include "platform/input.h"

namespace tp {

namespace {

struct Finger {
  bool down = false;
  int64_t id = 0;
  Vec2 position{0, 0};
};

struct State {
  std::array<Finger, 2> fingers;
  bool pointerPending = false;  // the first finger landed this frame, not yet the pointer
  bool isPointer = false;       // the first finger is the pointer
  bool pair = false;            // two fingers are down together
  bool pairMoved = false;       // the pair moved beyond a tap
  float pressSpread = 0.0f;
  float takenSpread = 0.0f;
  Vec2 takenMidpoint{0, 0};
  TwoFingerMotion motion;
};

State g;

float Spread() {
  const Vec2 d = g.fingers[0].position - g.fingers[1].position;
  return std::hypot(d.x, d.y);
}

Vec2 Midpoint() { return (g.fingers[0].position + g.fingers[1].position) * 0.5f; }

Finger* Find(int64_t id) {
  for (Finger& f : g.fingers)
    if (f.down && f.id == id) return &f;
  return nullptr;
}

void StartPair() {
  if (g.isPointer) Input::PointerCancel(g.fingers[0].position);
  g.pointerPending = g.isPointer = false;
  g.pair = true;
  g.pairMoved = false;
  g.pressSpread = g.takenSpread = Spread();
  g.takenMidpoint = Midpoint();
  g.motion.active = true;
  g.motion.midpoint = g.motion.pressMidpoint = g.takenMidpoint;
}

void FollowPair() {
  const Vec2 mid = Midpoint();
  const Vec2 travel = mid - g.motion.pressMidpoint;
  if (std::hypot(travel.x, travel.y) > Fingers::kTapSlop || std::abs(Spread() - g.pressSpread) > Fingers::kTapSlop)
    g.pairMoved = true;
  g.motion.midpoint = mid;
}

}  // namespace

void Fingers::Down(int64_t finger, Vec2 position) {
  if (Find(finger)) return;
  Finger* slot = !g.fingers[0].down ? &g.fingers[0] : (!g.fingers[1].down ? &g.fingers[1] : nullptr);
  if (slot == nullptr) return;  // a third finger changes nothing
  *slot = {true, finger, position};
  if (g.fingers[0].down && g.fingers[1].down) {
    StartPair();
  } else if (slot == &g.fingers[0] && !g.fingers[1].down && !Input::IsPointerDown()) {
    g.pointerPending = true;
  }
}

void Fingers::Move(int64_t finger, Vec2 position) {
  Finger* f = Find(finger);
  if (f == nullptr) return;
  f->position = position;
  if (g.pair) {
    FollowPair();
  } else if (g.isPointer && f == &g.fingers[0]) {
    Input::PointerMove(position);
  }
}

void Fingers::Up(int64_t finger, Vec2 position) {
  Finger* f = Find(finger);
  if (f == nullptr) return;
  f->position = position;
  if (g.pair) {
    FollowPair();
    // The first finger to lift ends the pair; the other one does nothing until it lifts too.
    g.pair = false;
    g.motion.active = false;
    if (!g.pairMoved) ++g.motion.taps;
  } else if (g.isPointer && f == &g.fingers[0]) {
    Input::PointerUp(position);
    g.isPointer = false;
  } else if (g.pointerPending && f == &g.fingers[0]) {
    // Down and up within one frame: still a tap of one finger.
    Input::PointerDown(position);
    Input::PointerUp(position);
    g.pointerPending = false;
  }
  f->down = false;
  if (f == &g.fingers[0] && g.fingers[1].down) {  // keep the one still down first
    g.fingers[0] = g.fingers[1];
    g.fingers[1] = Finger{};
  }
}

void Fingers::DeliverPending() {
  if (!g.pointerPending) return;
  g.pointerPending = false;
  if (g.pair || !g.fingers[0].down || Input::IsPointerDown()) return;
  g.isPointer = true;
  Input::PointerDown(g.fingers[0].position);
}

TwoFingerMotion Fingers::TakeMotion() {
  TwoFingerMotion out = g.motion;
  if (g.pair) {
    const float spread = Spread();
    out.scale = g.takenSpread > 0.0f && spread > 0.0f ? spread / g.takenSpread : 1.0f;
    out.moved = Midpoint() - g.takenMidpoint;
    g.takenSpread = spread;
    g.takenMidpoint = Midpoint();
  }
  g.motion.taps = 0;
  return out;
}

bool Fingers::TwoDown() { return g.pair; }

void Fingers::Reset() { g = State{}; }

}  // namespace tp
