#include "play/board_zoom.h"

#include <algorithm>
#include <cmath>

#include "platform/clip_area.h"
#include "platform/fingers.h"
#include "platform/node.h"
#include "platform/rect_transform.h"
#include "platform/ui.h"
#include "play/game_controller.h"
#include "puzzle/cell_block.h"
#include "puzzle/grid.h"

namespace {

int32_t DigitCount(int32_t number) {
  int32_t digits = 1;
  for (; number >= 10; number /= 10) ++digits;
  return digits;
}

bool Differs(tp::Vec2 a, tp::Vec2 b) { return a.x != b.x || a.y != b.y; }

constexpr float kClueScaleStep = 0.25f;

}  // namespace

void BoardZoom::RemapReferences(const tp::CloneMap& map) {
  map.Remap(grid);
  map.Remap(controller);
  map.Remap(keyboard);
  map.Remap(frame);
  map.Remap(columnClues);
  map.Remap(rowClues);
  for (tp::ClipArea*& clip : clips) map.Remap(clip);
}

void BoardZoom::Awake() {
  if (grid) grid->onSetup.push_back([this] { ResetView(); });
  SetClipsOn(false);
}

bool BoardZoom::Ready() const { return grid != nullptr && frame != nullptr && grid->genSize.x > 0 && grid->genSize.y > 0; }

// The guided puzzle moves its squares itself, and the finished picture shows whole.
bool BoardZoom::Playing() const { return controller == nullptr || (!controller->isResult && !controller->IsTutorial); }

void BoardZoom::Update() {
  if (!Ready()) return;
  if (!Playing() && view_.Zoomed()) ResetView();
  if (Playing()) {
    ReadFingers();
    ReadWheelAndKeys();
    FollowKeyboardCursor();
  }
  Apply();
  if (Playing()) ScrollAtEdge();
}

void BoardZoom::ResetView() {
  view_.Reset();
  if (grid == nullptr) return;
  grid->rect().SetOffsetMin({0, 0});
  grid->rect().SetOffsetMax({0, 0});
  if (columnClues) columnClues->anchoredPosition = tp::Vec2{0, clueGap};
  if (rowClues) rowClues->anchoredPosition = tp::Vec2{-clueGap, 0};
  clueScale_ = 1.0f;
  if (grid->clueFontSize > 0.0f)
    for (CellBlock* line : grid->columns) line->UpdateFontSize(grid->clueFontSize);
  SetClipsOn(false);
  grid->OnRectTransformDimensionsChange();
}

void BoardZoom::KeepView(const BoardView& view) {
  if (!Ready() || !(view.squares == grid->size)) return;
  view_ = view;
  Apply();
}

tp::Vec2 BoardZoom::ViewPoint(tp::Vec2 canvas) const {
  const tp::Rect r = frame->WorldRect();
  return {canvas.x - r.x, r.y + r.height - canvas.y};
}

void BoardZoom::ZoomAround(tp::Vec2 at, float factor) {
  if (!Ready()) return;
  Apply();  // the frame's size as laid out now
  view_.ZoomAround(ViewPoint(at), factor);
  Apply();
}

void BoardZoom::Pan(tp::Vec2 by) {
  if (!Ready()) return;
  Apply();
  view_.Pan({by.x, -by.y});
  Apply();
}

void BoardZoom::Reveal(tp::Vec2i square) {
  if (!Ready()) return;
  Apply();
  view_.Reveal(square);
  Apply();
}

tp::Vec2 BoardZoom::ClampToView(tp::Vec2 at) const {
  if (!Ready() || !view_.Zoomed()) return at;
  constexpr float kInside = 0.5f;  // on the last square in view, not on the next one
  const tp::Rect r = frame->WorldRect();
  return {std::clamp(at.x, r.x + kInside, r.x + r.width - kInside), std::clamp(at.y, r.y + kInside, r.y + r.height - kInside)};
}

std::optional<tp::Vec2> BoardZoom::VisibleCentre(tp::Vec2i square) const {
  if (!Ready() || !grid->HasCell(square) || !view_.IsVisible(square)) return std::nullopt;
  const tp::Vec2 side = view_.SquareSize();
  const tp::Vec2 span = view_.Span();
  // The square and the view in squares; the shown part's centre.
  const float left = std::max(static_cast<float>(square.x), view_.first.x);
  const float right = std::min(static_cast<float>(square.x + 1), view_.first.x + span.x);
  const float top = std::max(static_cast<float>(square.y), view_.first.y);
  const float bottom = std::min(static_cast<float>(square.y + 1), view_.first.y + span.y);
  const tp::Rect r = frame->WorldRect();
  const float x = r.x + ((left + right) / 2 - view_.first.x) * side.x;
  const float yDown = ((top + bottom) / 2 - view_.first.y) * side.y;
  return tp::Vec2{x, r.y + r.height - yDown};
}

void BoardZoom::Apply() {
  const tp::Vec2 area = frame->size();
  if (!(area.x > 0.0f) || !(area.y > 0.0f)) return;
  view_.squares = grid->size;
  view_.area = area;
  view_.Clamp();

  // The board's own rectangle in the frame: zoom times as large, its first square in view at the
  // frame's top-left corner.
  const tp::Vec2 side = view_.SquareSize();
  const float left = -view_.first.x * side.x;
  const float top = view_.first.y * side.y;
  const tp::Vec2 offsetMin{left, top - area.y * view_.zoom + area.y};
  const tp::Vec2 offsetMax{left + area.x * view_.zoom - area.x, top};
  tp::RectTransform& board = grid->rect();
  const bool resized = Differs(board.offsetMin(), offsetMin) || Differs(board.offsetMax(), offsetMax);
  if (resized) {
    board.SetOffsetMin(offsetMin);
    board.SetOffsetMax(offsetMax);
  }
  // The clues stand beside the view, not beside the whole board.
  const tp::Vec2 columnsAt{0, clueGap - top};
  const tp::Vec2 rowsAt{-clueGap - left, 0};
  if (columnClues && Differs(columnClues->anchoredPosition, columnsAt)) columnClues->anchoredPosition = columnsAt;
  if (rowClues && Differs(rowClues->anchoredPosition, rowsAt)) rowClues->anchoredPosition = rowsAt;
  SetClipsOn(view_.Zoomed());
  ScaleClues();
  if (resized) grid->OnRectTransformDimensionsChange();
}

// Clue numbers grow with the squares, never past what their bands hold for the lines in view,
// never below their size for the whole board; in steps of a quarter, so a pan or the wheel sets
// numbers afresh only now and then.
void BoardZoom::ScaleClues() {
  const float base = grid->clueFontSize;
  if (!(base > 0.0f)) return;
  // While two fingers pinch, the numbers keep their size; they are set afresh once they lift.
  if (tp::Fingers::TwoDown() && view_.Zoomed()) return;
  const float scale = std::clamp(view_.zoom, 1.0f, std::max(1.0f, ClueScaleLimit()));
  const float stepped = std::floor(scale / kClueScaleStep) * kClueScaleStep;
  const float size = stepped > 1.0f ? std::max(base, std::floor(base * stepped)) : base;
  if (size == clueScale_ * base) return;
  clueScale_ = size / base;
  for (CellBlock* line : grid->columns) line->UpdateFontSize(size);
}

float BoardZoom::ClueScaleLimit() const {
  const float base = grid->clueFontSize;
  const size_t width = static_cast<size_t>(grid->size.x);
  const tp::Vec2i first = view_.FirstVisible(), count = view_.VisibleCount();
  // Only the lines in view need the room.
  const auto inView = [&](size_t u) {
    const int32_t k = u < width ? static_cast<int32_t>(u) : static_cast<int32_t>(u - width);
    return u < width ? k >= first.x && k < first.x + count.x : k >= first.y && k < first.y + count.y;
  };
  size_t longestColumn = 0;
  int32_t widestRow = 0;  // characters
  for (size_t u = 0; u < grid->columns.size(); ++u) {
    if (!inView(u)) continue;
    const auto& numbers = grid->columns[u]->indicators;
    if (u < width) {
      longestColumn = std::max(longestColumn, numbers.size());
    } else {
      int32_t characters = numbers.empty() ? 0 : static_cast<int32_t>(numbers.size()) - 1;
      for (const IndicatorState& n : numbers) characters += DigitCount(n.digit);
      widestRow = std::max(widestRow, characters);
    }
  }
  float limit = 1e9f;
  if (columnClues && longestColumn > 0)
    limit = std::min(limit, columnClues->size().y / (static_cast<float>(longestColumn) * clueLineHeight * base));
  if (rowClues && widestRow > 0 && grid->clueDigitWidth > 0.0f)
    limit = std::min(limit, rowClues->size().x / (static_cast<float>(widestRow) * grid->clueDigitWidth * base));
  return limit;
}

void BoardZoom::SetClipsOn(bool on) {
  if (clipsOn_ == on) return;
  clipsOn_ = on;
  for (tp::ClipArea* clip : clips)
    if (clip) clip->SetEnabled(on);
}
