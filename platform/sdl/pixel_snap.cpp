#include "platform/sdl/pixel_snap.h"

#include <algorithm>
#include <cmath>

namespace tp::sdl {

namespace {

// Output pixels: an offset smaller than this is arithmetic noise of the transforms, not design.
constexpr float kNoOffset = 0.01f;
// Rounds a split of whole pixels with its halves down, and a quarter pixel away from the halves.
constexpr float kSplitBias = 0.25f;

int Round(float v) { return static_cast<int>(std::lround(v)); }

// A rectangle that has an area keeps at least one pixel along each axis.
PixelSpan KeepAPixel(PixelSpan span, ExactSpan exact) {
  if (exact.length() > 0.0f && span.hi <= span.lo) span.hi = span.lo + 1;
  return span;
}

// An anchor edge along the parent's snapped span: on the parent's own edges it lands exactly
// there, so rectangles stretched over their parent cover exactly its pixels. Fractions outside
// 0..1 — a panel sliding in from beside its parent — carry on along the same line, so the panel
// and everything in it move as one piece.
int SlotEdge(float fraction, PixelSpan parent) {
  return Round(static_cast<float>(parent.lo) + fraction * static_cast<float>(parent.hi - parent.lo));
}

// A designed offset from the slot keeps a whole pixel, however small the scale.
int SnapOffset(float offset) {
  if (std::abs(offset) < kNoOffset) return 0;
  const int pixels = Round(offset);
  if (pixels != 0) return pixels;
  return offset > 0.0f ? 1 : -1;
}

}  // namespace

Vec2 PixelFrame::Snap(Vec2 output) const {
  const auto along = [](float v, ExactSpan exact, PixelSpan snapped) {
    if (exact.length() <= 0.0f) return v + (static_cast<float>(snapped.lo) - exact.lo);
    return static_cast<float>(snapped.lo) +
           (v - exact.lo) * static_cast<float>(snapped.hi - snapped.lo) / exact.length();
  };
  return {along(output.x, x, px), along(output.y, y, py)};
}

PixelSpan SnapFree(ExactSpan exact) { return KeepAPixel({Round(exact.lo), Round(exact.hi)}, exact); }

PixelSpan SnapInParent(ExactSpan exact, ExactSpan parentExact, PixelSpan parentSnapped, float anchorLo,
                       float anchorHi) {
  const float slotLo = parentExact.lo + anchorLo * parentExact.length();
  const float slotHi = parentExact.lo + anchorHi * parentExact.length();
  if (anchorLo == anchorHi) {
    // Anchored at a point (a button, an icon, a line across the parent): moved with the parent's
    // snapped span and rounded.
    const float anchor = static_cast<float>(parentSnapped.lo) +
                         anchorLo * static_cast<float>(parentSnapped.hi - parentSnapped.lo);
    return SnapFree({anchor + exact.lo - slotLo, anchor + exact.hi - slotLo});
  }
  const int lo = SlotEdge(anchorLo, parentSnapped);
  const int hi = SlotEdge(anchorHi, parentSnapped);
  const float insetLo = exact.lo - slotLo;
  const float insetHi = slotHi - exact.hi;
  if (insetLo >= kNoOffset && insetHi >= kNoOffset) {
    // Shrunk inside its slot, as the squares are: the pixels taken from both sides together round,
    // to at least one, so the gap between neighbours of the same kind is what the design has —
    // one pixel for a unit at full size, and still one below it.
    // Evenly shrunk neighbours must split alike, whatever the arithmetic's last bits say: an odd
    // pixel goes to the far side (right, or below), never to one side here and the other there.
    const float total = insetLo + insetHi;
    const int totalPixels = std::max(1, Round(total));
    const int fromLo = static_cast<int>(std::floor(static_cast<float>(totalPixels) * insetLo / total + kSplitBias));
    return KeepAPixel({lo + fromLo, hi - (totalPixels - fromLo)}, exact);
  }
  return KeepAPixel({lo + SnapOffset(insetLo), hi - SnapOffset(insetHi)}, exact);
}

PixelFrame FrameOf(const RectTransform& rect, const Affine& m, const PixelFrame* parent) {
  PixelFrame frame;
  const float tilt = 1e-4f * (std::abs(m.a) + std::abs(m.d));
  frame.upright = std::abs(m.b) <= tilt && std::abs(m.c) <= tilt && m.a > 0.0f && m.d < 0.0f;
  if (!frame.upright) return frame;
  const Rect r = rect.rect();
  frame.x = {m.a * r.x + m.tx, m.a * (r.x + r.width) + m.tx};
  frame.y = {m.d * (r.y + r.height) + m.ty, m.d * r.y + m.ty};
  // A scaled or turned rectangle no longer sits in the slot its anchors give.
  const bool inParent = parent && parent->upright && rect.localRotation == 0.0f && rect.localScale == Vec2{1.0f, 1.0f};
  if (!inParent) {
    frame.px = SnapFree(frame.x);
    frame.py = SnapFree(frame.y);
    return frame;
  }
  frame.px = SnapInParent(frame.x, parent->x, parent->px, rect.anchorMin->x, rect.anchorMax->x);
  // The output's y runs down: the slot's top is the upper anchor.
  frame.py = SnapInParent(frame.y, parent->y, parent->py, 1.0f - rect.anchorMax->y, 1.0f - rect.anchorMin->y);
  return frame;
}

}  // namespace tp::sdl
