// The guided first puzzle on the board: the board starts with no lines, and the rows come in one
// at a time, each dropping in from above with its squares, then the columns rise in. A row carries
// its squares while the tutorial runs: they hang under it, so they show, hide and move with it.
#include <algorithm>
#include <vector>

#include "platform/node.h"
#include "platform/rect_transform.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "puzzle/cell.h"
#include "puzzle/cell_block.h"
#include "puzzle/cell_status.h"
#include "puzzle/grid.h"
#include "tutorial/tutorial_controller.h"

namespace {

// Lines entering the board are presentation: real time, the default ease.
constexpr float kEntrySeconds = 0.5f;

// The corner of the rectangle a node's anchors give, in world space.
tp::Vec2 AnchorCornerInWorld(const tp::Node& parent, tp::Vec2 anchor) {
  const tp::Rect area = parent.rect().rect();
  return parent.rect().TransformPoint({area.x + anchor.x * area.width, area.y + anchor.y * area.height});
}

tp::Vec2 AnchorOfWorldPoint(const tp::Node& parent, tp::Vec2 world) {
  const tp::Rect area = parent.rect().rect();
  const tp::Vec2 local = parent.rect().InverseTransformPoint(world);
  return {(local.x - area.x) / area.width, (local.y - area.y) / area.height};
}

// Hangs a square under another node keeping it exactly where and as large as it is: its anchors
// are given anew in the new parent's rectangle, its offsets (the thin border between squares) stay,
// and its pivot stays on the same point of the screen. Moving it back the same way gives it its own
// anchors again.
void MoveKeepingPlace(tp::Node& node, tp::Node& parent) {
  tp::Node* from = node.parent();
  if (from == &parent || from == nullptr) {
    node.SetAsLastSibling();
    return;
  }
  const tp::Rect area = parent.rect().rect();
  if (area.width == 0.0f || area.height == 0.0f) return;  // no rectangle to hang it in
  tp::RectTransform& r = node.rect();
  const tp::Vec2 low = AnchorCornerInWorld(*from, r.anchorMin);
  const tp::Vec2 high = AnchorCornerInWorld(*from, r.anchorMax);
  const tp::Vec2 pivot = r.TransformPoint({0.0f, 0.0f});
  node.SetParent(&parent, false);
  r.anchorMin = AnchorOfWorldPoint(parent, low);
  r.anchorMax = AnchorOfWorldPoint(parent, high);
  r.SetLocalPosition(parent.rect().InverseTransformPoint(pivot));
}

// The squares of a row hang under a holder on the row line that covers the row's place on the
// board: drawing expects a child's anchors within its parent, and the row line itself sits beside
// the board.
constexpr const char* kHolder = "TutorialSquares";

tp::Node& SquareHolder(CellBlock& row, const std::vector<Cell*>& squares) {
  tp::Node* holder = row.node().Find(kHolder);
  if (holder == nullptr) holder = &row.node().AddChild(kHolder);
  tp::Vec2 low{0.0f, 0.0f}, high{0.0f, 0.0f};
  for (size_t i = 0; i < squares.size(); ++i) {
    const tp::Node& parent = *squares[i]->node().parent();
    const tp::Vec2 a = AnchorCornerInWorld(parent, squares[i]->rect().anchorMin);
    const tp::Vec2 b = AnchorCornerInWorld(parent, squares[i]->rect().anchorMax);
    low = i == 0 ? a : tp::Vec2{std::min(low.x, a.x), std::min(low.y, a.y)};
    high = i == 0 ? b : tp::Vec2{std::max(high.x, b.x), std::max(high.y, b.y)};
  }
  tp::RectTransform& r = holder->rect();
  r.anchorMin = r.anchorMax = r.pivot = {0.0f, 0.0f};
  const tp::Rect line = row.rect().rect();
  r.anchoredPosition = row.rect().InverseTransformPoint(low) - line.Min();
  r.sizeDelta = high - low;
  return *holder;
}

// A line appears `shift` units away from its place (up for a positive shift) and slides back.
void EnterLine(CellBlock& line, float shift) {
  tp::RectTransform& r = line.rect();
  tp::Tweens::Kill(&r, true);
  const tp::Vec2 place = r.anchoredPosition;
  line.node().SetActive(true);
  r.anchoredPosition = place + tp::Vec2{0.0f, shift};
  tp::AnchoredPositionTo(r, place, kEntrySeconds)->SetUpdate(true);
}

}  // namespace

void Grid::TutorialStep0() {
  for (int32_t x = 0; x < size.x && x < static_cast<int32_t>(columns.size()); ++x) {
    tp::Tweens::Kill(&GetCol(x)->rect(), true);
    GetCol(x)->node().SetActive(false);
  }
  for (int32_t y = size.y - 1; y >= 0; --y) {
    if (static_cast<size_t>(size.x + y) >= columns.size()) continue;
    CellBlock& row = *GetRow(y);
    tp::Tweens::Kill(&row.rect(), true);
    row.node().SetActive(false);
    if (row.backgroundTutorial) row.backgroundTutorial->node().SetActive(true);
    std::vector<Cell*> squares;
    for (int32_t x = 0; x < size.x; ++x) squares.push_back(GetCell(x, y));
    tp::Node& holder = SquareHolder(row, squares);
    for (Cell* square : squares) MoveKeepingPlace(square->node(), holder);
  }
  if (TutorialController* tutorial = TutorialController::instance()) tutorial->OnTutoriealStep0();
}

void Grid::TutorialStep1() {
  if (size.y > 0) EnterLine(*GetRow(0), offset);
}

// Row 1 comes in with its first square painted for the player, as a player's paint would be.
void Grid::TutorialStep2() {
  if (size.y <= 1) return;
  EnterLine(*GetRow(1), offset);
  GetCell(0, 1)->SetStatus(CellStatus::Marked);
}

void Grid::TutorialStep3() {
  if (size.y > 2) EnterLine(*GetRow(2), offset);
}

void Grid::TutorialStep4() {
  if (size.y > 3) EnterLine(*GetRow(3), offset);
}

void Grid::TutorialStep5() {
  if (size.y > 4) EnterLine(*GetRow(4), offset);
  Tutorial6n1();
}

void Grid::Tutorial6n1() {
  for (int32_t x = 0; x < size.x; ++x) EnterLine(*GetCol(x), -offset);
}

void Grid::OnSkipTutorial() {
  for (CellBlock* line : columns) line->node().SetActive(true);
}

// Back under the square container in index order, each square where it was on screen: squares a
// row carried get their own anchors back; any other moved square kept them and only moves.
void Grid::ResetParentOfCell() {
  if (cellTemplate == nullptr || cellTemplate->node().parent() == nullptr) return;
  // A line still sliding in lands first: its squares go back from their place on the board, not
  // from wherever the slide had carried them.
  for (CellBlock* line : columns) tp::Tweens::Kill(&line->rect(), true);
  tp::Node& container = *cellTemplate->node().parent();
  for (Cell* cell : cells) {
    tp::Node& square = cell->node();
    if (square.parent() != nullptr && square.parent()->name == kHolder)
      MoveKeepingPlace(square, container);
    else
      square.SetParent(&container, true);
  }
}
