#include "puzzle/board_view.h"

#include <algorithm>
#include <cmath>

namespace {

// Squares closer to an edge than this count as off it: float sums never show a hair of a square.
constexpr float kEdgeTolerance = 1e-3f;

}  // namespace

float BoardView::MaxZoom() const {
  const float squareAtWhole = std::min(area.x / static_cast<float>(squares.x), area.y / static_cast<float>(squares.y));
  if (!(squareAtWhole > 0.0f)) return 1.0f;
  return std::max(1.0f, kLargestSquare / squareAtWhole);
}

tp::Vec2 BoardView::Span() const {
  return {static_cast<float>(squares.x) / zoom, static_cast<float>(squares.y) / zoom};
}

tp::Vec2 BoardView::SquareSize() const {
  return {area.x * zoom / static_cast<float>(squares.x), area.y * zoom / static_cast<float>(squares.y)};
}

void BoardView::Reset() {
  zoom = 1.0f;
  first = {0, 0};
}

void BoardView::ZoomAround(tp::Vec2 at, float factor) {
  if (!(factor > 0.0f)) return;
  const tp::Vec2 before = SquareSize();
  const tp::Vec2 under{first.x + at.x / before.x, first.y + at.y / before.y};
  zoom = std::clamp(zoom * factor, 1.0f, MaxZoom());
  const tp::Vec2 after = SquareSize();
  first = {under.x - at.x / after.x, under.y - at.y / after.y};
  Clamp();
}

void BoardView::Pan(tp::Vec2 by) {
  const tp::Vec2 side = SquareSize();
  first = {first.x - by.x / side.x, first.y - by.y / side.y};
  Clamp();
}

void BoardView::Clamp() {
  zoom = std::clamp(zoom, 1.0f, MaxZoom());
  const tp::Vec2 span = Span();
  first.x = std::clamp(first.x, 0.0f, std::max(0.0f, static_cast<float>(squares.x) - span.x));
  first.y = std::clamp(first.y, 0.0f, std::max(0.0f, static_cast<float>(squares.y) - span.y));
}

void BoardView::Reveal(tp::Vec2i square) {
  const tp::Vec2 span = Span();
  const auto along = [](float start, float span, int32_t at) {
    if (static_cast<float>(at) < start) return static_cast<float>(at);
    if (static_cast<float>(at + 1) > start + span) return static_cast<float>(at + 1) - span;
    return start;
  };
  first = {along(first.x, span.x, square.x), along(first.y, span.y, square.y)};
  Clamp();
}

tp::Vec2i BoardView::FirstVisible() const {
  return {static_cast<int32_t>(std::floor(first.x + kEdgeTolerance)),
          static_cast<int32_t>(std::floor(first.y + kEdgeTolerance))};
}

tp::Vec2i BoardView::VisibleCount() const {
  const tp::Vec2 span = Span();
  const tp::Vec2i start = FirstVisible();
  const int32_t endX = std::min(squares.x, static_cast<int32_t>(std::ceil(first.x + span.x - kEdgeTolerance)));
  const int32_t endY = std::min(squares.y, static_cast<int32_t>(std::ceil(first.y + span.y - kEdgeTolerance)));
  return {endX - start.x, endY - start.y};
}

bool BoardView::IsVisible(tp::Vec2i square) const {
  const tp::Vec2i start = FirstVisible();
  const tp::Vec2i count = VisibleCount();
  return square.x >= start.x && square.x < start.x + count.x && square.y >= start.y && square.y < start.y + count.y;
}
