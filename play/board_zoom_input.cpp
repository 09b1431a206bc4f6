// What zooms and pans the board: two fingers, the wheel, the zoom keys, and strokes or the
// keyboard cursor at the view's edge.
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/clock.h"
#include "platform/fingers.h"
#include "platform/input.h"
#include "platform/node.h"
#include "platform/rect_transform.h"
#include "play/board_zoom.h"
#include "play/game_controller.h"
#include "play/keyboard_play.h"
#include "puzzle/grid.h"

namespace {

bool Inside(const tp::Rect& r, tp::Vec2 p) { return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height; }

// Nothing (a pop-up, a button) lies over the board at this point.
bool BoardUnder(const Grid& grid, tp::Vec2 p) {
  for (const tp::Node* n = tp::Input::HitTest(p); n; n = n->parent())
    if (n == &grid.node()) return true;
  return false;
}

}  // namespace

// A pinch or pan counts where the fingers landed on the board (not over a pop-up).
void BoardZoom::ReadFingers() {
  const tp::TwoFingerMotion motion = tp::Fingers::TakeMotion();
  if (!motion.active && motion.taps == 0) {
    pairLanded_ = {-1e9f, -1e9f};  // the next pair is looked up afresh
    return;
  }
  // Where fingers landed is looked up once for each pair of them.
  if (motion.pressMidpoint.x != pairLanded_.x || motion.pressMidpoint.y != pairLanded_.y) {
    pairLanded_ = motion.pressMidpoint;
    pairOnBoard_ = BoardUnder(*grid, motion.pressMidpoint) && Inside(frame->WorldRect(), motion.pressMidpoint);
  }
  if (!pairOnBoard_) return;
  if (motion.taps > 0) {
    const double now = tp::Time::RealTime();
    if (now - lastTwoFingerTap_ <= doubleTapSeconds) {
      ResetView();
      lastTwoFingerTap_ = -1e9;
    } else {
      lastTwoFingerTap_ = now;
    }
  }
  if (!motion.active) return;
  if (motion.scale != 1.0f) ZoomAround(motion.midpoint, motion.scale);
  if (motion.moved.x != 0.0f || motion.moved.y != 0.0f) Pan(motion.moved);
}

void BoardZoom::ReadWheelAndKeys() {
  const tp::WheelTurn wheel = tp::Input::WheelThisFrame();
  if ((wheel.amount.x != 0.0f || wheel.amount.y != 0.0f) && Inside(frame->WorldRect(), wheel.position) &&
      BoardUnder(*grid, wheel.position)) {
    if (wheel.modifiers.ctrl) {
      ZoomAround(wheel.position, std::pow(zoomStep, wheel.amount.y));
    } else {
      // Where the view goes, in notches to the right and up: away from the player shows the rows
      // above; with Shift, the columns to the left.
      const tp::Vec2 scroll = wheel.modifiers.shift ? tp::Vec2{wheel.amount.x - wheel.amount.y, 0}
                                                    : tp::Vec2{wheel.amount.x, wheel.amount.y};
      const tp::Vec2 side = View().SquareSize();
      Pan({-scroll.x * wheelSquares * side.x, -scroll.y * wheelSquares * side.y});
    }
  }
  const bool in = tp::Input::GetKeyDown(tp::Key::Plus), out = tp::Input::GetKeyDown(tp::Key::Minus);
  if (in || out) {
    std::optional<tp::Vec2> at;
    if (keyboard && keyboard->CursorShown()) at = VisibleCentre(keyboard->Position());
    if (!at && Inside(frame->WorldRect(), tp::Input::PointerPosition())) at = tp::Input::PointerPosition();
    if (!at) at = frame->WorldRect().Center();
    ZoomAround(*at, in ? zoomStep : 1.0f / zoomStep);
  }
  if (tp::Input::GetKeyDown(tp::Key::Zero)) ResetView();
}

// A stroke held near the view's edge carries on over the squares that scroll in.
void BoardZoom::ScrollAtEdge() {
  if (!view_.Zoomed() || controller == nullptr || !controller->IsStrokeDown() || !tp::Input::IsPointerDown()) return;
  const tp::Vec2 p = tp::Input::PointerPosition();
  const tp::Rect r = frame->WorldRect();
  tp::Vec2 direction{0, 0};  // squares' picture moves this way (y up)
  if (p.x < r.x + edgeMargin) direction.x = 1;
  if (p.x > r.x + r.width - edgeMargin) direction.x = -1;
  if (p.y < r.y + edgeMargin) direction.y = 1;
  if (p.y > r.y + r.height - edgeMargin) direction.y = -1;
  if (direction.x == 0 && direction.y == 0) return;
  const tp::Vec2 before = view_.first;
  const tp::Vec2 side = view_.SquareSize();
  const float step = edgeSpeed * tp::Time::UnscaledDeltaTime();
  Pan({direction.x * step * side.x, direction.y * step * side.y});
  if (view_.first.x == before.x && view_.first.y == before.y) return;
  controller->OnTouchMove_Pos(grid->rect().InverseTransformPoint(ClampToView(p)));
}

void BoardZoom::FollowKeyboardCursor() {
  if (keyboard == nullptr || !keyboard->CursorShown()) {
    lastCursor_ = {-1, -1};
    return;
  }
  const tp::Vec2i at = keyboard->Position();
  if (at.x == lastCursor_.x && at.y == lastCursor_.y) return;
  lastCursor_ = at;
  if (view_.Zoomed()) Reveal(at);
}
