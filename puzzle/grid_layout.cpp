// Building the board for a puzzle: squares and clue lines for its size, the frame fitted to its
// shape, the clue font and the group lines.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "platform/log.h"
#include "platform/node.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "presentation/pool_manager.h"
#include "puzzle/cell.h"
#include "puzzle/cell_block.h"
#include "puzzle/grid.h"
#include "puzzle/picture_data.h"

namespace {

// A board taller than wide grows up to this factor before it gets narrower.
constexpr float kMaxHeightGrowth = 1.15f;
// Squares per group between group lines.
constexpr int32_t kGroup = 5;
// Text is drawn at whole pixels: at 1080 wide a digit may come out up to half a unit wider than
// the font's own width.
constexpr float kPixelRounding = 0.5f;

int32_t DigitCount(int32_t number) {
  int32_t digits = 1;
  for (; number >= 10; number /= 10) ++digits;
  return digits;
}

std::string FormatNumber(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

// Ends whatever still animates a square so that a new puzzle starts from a still board.
void CompleteAnimations(Cell& cell) {
  if (cell.Mark) {
    tp::Tweens::Kill(static_cast<const tp::Component*>(cell.Mark), true);
    tp::Tweens::Kill(&cell.Mark->rect(), true);
  }
  if (cell.Check) tp::Tweens::Kill(static_cast<const tp::Component*>(cell.Check), true);
  tp::Tweens::Kill(&cell.rect(), true);
  tp::Tweens::Kill(static_cast<const tp::Component*>(&cell), true);
}

}  // namespace

bool Grid::IsGeneratedForSize() const { return genSize == size && !(genSize == tp::Vec2i{0, 0}); }

void Grid::SetupForData(const PictureData& pic) {
  if (pic.size.x <= 0 || pic.size.y <= 0) {
    tp::Log::Warning("The board cannot show the empty puzzle '" + pic.Name() + "'");
    return;
  }
  for (size_t i = 0; i < onSetup.size(); ++i) onSetup[i]();
  size = pic.size;
  autoFillLogged = false;
  if (!IsGeneratedForSize()) RegenerateGrid();
  if (!IsGeneratedForSize()) return;  // nothing to build from

  for (CellBlock* line : columns)
    if (line->backgroundTutorial) line->backgroundTutorial->node().SetActive(false);
  for (size_t i = 0; i < cells.size(); ++i) {
    CompleteAnimations(*cells[i]);
    cells[i]->Setup(pic.cells[i]);
  }

  const size_t width = static_cast<size_t>(size.x);
  int32_t longestColumn = 0;
  int32_t longestRow = 0;
  for (size_t u = 0; u < columns.size(); ++u) {
    const int32_t numbers = columns[u]->Setup();
    int32_t& longest = u < width ? longestColumn : longestRow;
    longest = std::max(longest, numbers);
  }
  UpdateCellBlockFontSize(longestRow > longestColumn ? longestRow - 1 : longestColumn);
  UpdateDivider();
}

void Grid::RegenerateGrid() {
  RecordDesign();
  if (cellTemplate == nullptr || colTemplate == nullptr || rowTemplate == nullptr) {
    tp::Log::Error("The board has no square or clue-line template to build from");
    return;
  }
  PrepareArrays();
  cellTemplate->node().SetActive(true);
  cellTemplate->SetGrid(this);
  cellTemplate->SetBorderMultiplier(0.5f);
  FitFrame();
  CreateSquares();
  cellTemplate->node().SetActive(false);

  colTemplate->node().SetActive(true);
  rowTemplate->node().SetActive(true);
  CreateClueLines();
  colTemplate->node().SetActive(false);
  rowTemplate->node().SetActive(false);

  UpdateDivider();
  genSize = size;
  OnRectTransformDimensionsChange();
}

// A wide board keeps the designed width and gets shorter, centred on the designed height; a board
// up to 1.15 times as tall as wide grows taller by that factor; a still taller one is 1.15 times
// the designed height and narrower, centred on the designed width. On a taller screen a tall board
// may grow on into the extra room, and what it leaves over is shared above and below it.
void Grid::FitFrame() {
  const tp::Vec2 designSize = GridOriginalDeltaSize;
  const tp::Vec2 designPos = gridOriginalAnchorPos;
  const float ratio = static_cast<float>(size.y) / static_cast<float>(size.x);
  const float designedFactor = std::min(kMaxHeightGrowth, ratio);
  const float roomFactor = designSize.y > 0.0f ? kMaxHeightGrowth + extraHeight / designSize.y : kMaxHeightGrowth;
  const float heightFactor = std::max(0.1f, std::min(roomFactor, ratio));
  const float widthFactor = std::min(1.0f, heightFactor / ratio);

  tp::Vec2 position;
  if (size.x > size.y) {
    tp::Log::Warning("x > y " + FormatNumber(designSize.y * (1.0f - heightFactor)));
    position = {designPos.x, designPos.y - 0.5f * designSize.y * (1.0f - heightFactor)};
  } else {
    position = {designPos.x + 0.5f * designSize.x * (1.0f - widthFactor), designPos.y};
  }
  // Room the board did not grow into is shared above and below it (none on the designed screen).
  const float leftOver = extraHeight - designSize.y * (heightFactor - designedFactor);
  if (leftOver > 0.0f) position.y -= 0.5f * leftOver;
  if (GridRectTransform) {
    GridRectTransform->anchoredPosition = position;
    GridRectTransform->sizeDelta = {designSize.x * widthFactor, designSize.y * heightFactor};
  }

  // The controls below make way for the designed growth; the screen's extra room is theirs already.
  Offset = designedFactor > 1.0f ? designSize.y * (1.0f - designedFactor) : 0.0f;
  for (size_t i = 0; i < onResizeGrid.size(); ++i) onResizeGrid[i](Offset);
  if (ratioFit) ratioFit->aspectRatio = static_cast<float>(size.x) / static_cast<float>(size.y);
}

void Grid::Refit() {
  if (!IsGeneratedForSize()) return;
  FitFrame();
  OnRectTransformDimensionsChange();
}

void Grid::CreateSquares() {
  tp::Node& templ = cellTemplate->node();
  tp::Node* parent = templ.parent();
  const int32_t width = size.x;
  const int32_t height = size.y;
  for (size_t t = 0; t < cells.size(); ++t) {
    Cell*& slot = cells[t];
    if (slot == nullptr) slot = templ.Instantiate(parent).Get<Cell>();
    const int32_t x = static_cast<int32_t>(t) % width;
    const int32_t y = static_cast<int32_t>(t) / width;
    slot->coord = {x, y};
    slot->node().name = "Cell " + std::to_string(x) + "x" + std::to_string(y);
    // Anchor space grows upwards, so row 0 is at the top.
    tp::RectTransform& r = slot->rect();
    r.anchorMin = {static_cast<float>(x) / width, 1.0f - static_cast<float>(y + 1) / height};
    r.anchorMax = {static_cast<float>(x + 1) / width, 1.0f - static_cast<float>(y) / height};
  }
}

void Grid::CreateClueLines() {
  const int32_t width = size.x;
  const int32_t height = size.y;
  for (size_t u = 0; u < columns.size(); ++u) {
    const bool isRow = static_cast<int32_t>(u) >= width;
    CellBlock& templ = isRow ? *rowTemplate : *colTemplate;
    CellBlock*& slot = columns[u];
    if (slot == nullptr) slot = SpawnLine(templ);
    CellBlock& line = *slot;
    line.coord = isRow ? static_cast<int32_t>(u) - width : static_cast<int32_t>(u);
    line.dir = isRow ? CellBlock::Direction::Row : CellBlock::Direction::Column;
    line.grid = this;
    line.node().SetParent(templ.node().parent(), false);

    tp::RectTransform& r = line.rect();
    r.localScale = {1.0f, 1.0f};
    const float k = static_cast<float>(line.coord);
    if (isRow) {
      r.anchorMin = {0.0f, 1.0f - (k + 1.0f) / height};
      r.anchorMax = {1.0f, 1.0f - k / height};
    } else {
      r.anchorMin = {k / width, 0.0f};
      r.anchorMax = {(k + 1.0f) / width, 1.0f};
    }
    r.anchoredPosition = {0.0f, 0.0f};
    // One unit between neighbouring clue lines.
    r.sizeDelta = isRow ? tp::Vec2{0.0f, -1.0f} : tp::Vec2{-1.0f, 0.0f};
  }
}

// Clue lines come from the object pool; a scene without one (a tool, a test) copies the template.
CellBlock* Grid::SpawnLine(CellBlock& templ) {
  tp::Node* copy = nullptr;
  if (GPoolManager* pool = GPoolManager::instance())
    copy = pool->Spawn(&templ.node());
  else
    copy = &templ.node().Instantiate(templ.node().parent());
  return copy->Get<CellBlock>();
}

void Grid::ReleaseLine(CellBlock& line) {
  if (GPoolManager* pool = GPoolManager::instance())
    pool->Despawn(&line.node());
  else
    line.node().DestroyImmediate();
}

void Grid::PrepareArrays() {
  const size_t squares = static_cast<size_t>(size.x) * static_cast<size_t>(size.y);
  // Squares are reused across puzzles; only those beyond the new count go.
  for (size_t i = squares; i < cells.size(); ++i)
    if (cells[i]) cells[i]->node().DestroyImmediate();
  cells.resize(squares, nullptr);

  for (size_t u = columns.size(); u-- > 0;)
    if (columns[u]) ReleaseLine(*columns[u]);
  columns.assign(static_cast<size_t>(size.x + size.y), nullptr);
}

void Grid::UpdateDivider() {
  for (tp::RectTransform* divider : dividers)
    if (divider) divider->node().SetActive(false);
  for (int32_t k = 1; k <= 3; ++k) {
    const int32_t after = kGroup * k;
    if (tp::RectTransform* vertical = dividers[static_cast<size_t>(2 * (k - 1))]; vertical && size.x > after) {
      const float x = static_cast<float>(after) / static_cast<float>(size.x);
      vertical->anchorMin = {x, 0.0f};
      vertical->anchorMax = {x, 1.0f};
      vertical->node().SetActive(true);
    }
    if (tp::RectTransform* horizontal = dividers[static_cast<size_t>(2 * (k - 1) + 1)]; horizontal && size.y > after) {
      // Measured from the bottom: the line below row `after` counted from the top.
      const float y = static_cast<float>(size.y - after) / static_cast<float>(size.y);
      horizontal->anchorMin = {0.0f, y};
      horizontal->anchorMax = {1.0f, y};
      horizontal->node().SetActive(true);
    }
  }
}

float Grid::FontSizeForIndex(int32_t fontSizeIndex) {
  if (fontSizeIndex >= 1 && fontSizeIndex <= static_cast<int32_t>(kFontSizes.size()))
    return kFontSizes[static_cast<size_t>(fontSizeIndex - 1)];
  return kSmallestFontSize;
}

void Grid::UpdateCellBlockFontSize(int32_t fontSizeIndex) {
  const float fontSize = std::min(FontSizeForIndex(fontSizeIndex), LargestClearColumnFont());
  clueFontSize = fontSize;
  for (CellBlock* line : columns) line->UpdateFontSize(fontSize);
}

float Grid::LargestClearColumnFont() const {
  constexpr float kUnlimited = std::numeric_limits<float>::infinity();
  int32_t digits = 0;
  for (int32_t x = 0; x < size.x && static_cast<size_t>(x) < columns.size(); ++x)
    for (const IndicatorState& number : columns[static_cast<size_t>(x)]->indicators)
      digits = std::max(digits, DigitCount(number.digit));
  if (digits == 0 || !(clueDigitWidth > 0.0f) || !(_cellSize.x > 0.0f)) return kUnlimited;
  // Numbers stand centred in their columns: one that leaves the gap inside its own column's
  // width stands that far from either neighbour.
  const float perDigit = (_cellSize.x - clueNumberGap) / static_cast<float>(digits) - kPixelRounding;
  return std::max(1.0f, std::floor(perDigit / clueDigitWidth));
}

void Grid::OnRectTransformDimensionsChange() {
  if (!IsGeneratedForSize()) return;
  const tp::Rect own = rect().rect();
  _cellSize = {own.width / static_cast<float>(size.x), own.height / static_cast<float>(size.y)};
}

void Grid::AlignPixelsToScreen() {
  if (_canvasScl == nullptr) _canvasScl = node().GetInParent<tp::CanvasScaler>();
  if (_canvasScl == nullptr || size.x <= 0) return;
  const float pixelsPerUnit = _canvasScl->screenPixels.x / _canvasScl->referenceResolution.x;
  if (!(pixelsPerUnit > 0.0f)) return;
  // `width` screen pixels, in canvas units; used for both axes.
  const float step = static_cast<float>(size.x) / pixelsPerUnit;
  tp::RectTransform& own = rect();
  own.sizeDelta = {0.0f, 0.0f};
  const tp::Vec2 natural = own.size();
  own.sizeDelta = {step * std::ceil(natural.x / step) - natural.x, step * std::ceil(natural.y / step) - natural.y};
}
