#include "design/board_design.h"

#include <memory>
#include <string>

#include "design/anchoring.h"
#include "design/board_palette.h"
#include "design/board_room.h"
#include "design/palette.h"
#include "design/safe_frame.h"
#include "design/widgets.h"
#include "platform/clip_area.h"
#include "platform/node.h"
#include "platform/resources.h"
#include "platform/text_metrics.h"
#include "platform/ui.h"
#include "play/board_zoom.h"
#include "play/stroke_marker.h"
#include "puzzle/cell.h"
#include "puzzle/cell_block.h"
#include "puzzle/grid.h"

namespace design {

namespace {

namespace bp = board_palette;
using L = BoardLayout;

constexpr float kBackdropPadding = 8;
// The tallest frame the board fits itself to (1.15 times the designed height) and its backdrop
// still end above the bottom bar.
static_assert(L::kFrameTop + 1.15f * L::kFrameSide + kBackdropPadding <= 1920 - L::kBottomBar);
static_assert(L::kFrameTop - L::kClueGap - L::kColumnClueHeight - kBackdropPadding >= L::kTopBar);
constexpr float kRimWidth = 3;
constexpr float kGroupLineWidth = 3;
constexpr float kStartFontSize = 34;
// Where the drawing backend cannot say how wide the clue face's digits are: DejaVu Sans's, the
// fallback face, 1303/2048 of the font size.
constexpr float kFallbackClueDigitWidth = 1303.0f / 2048.0f;
// Neighbouring column numbers keep this much room between them so that "11" beside "13" never
// reads as "1113"; on 20-wide boards two-digit numbers get a smaller size for it.
constexpr float kClueNumberGap = 6;
// Room between the clue numbers and the board, and at the far end of a clue line.
constexpr float kColumnNumbersNearBoard = 7;
constexpr float kRowNumbersNearBoard = 9;
constexpr float kNumbersFarEnd = 3;
// The stroke's length tag: a small pill a little above the touched square.
constexpr float kStrokeTagWidth = 104;
constexpr float kStrokeTagHeight = 76;
constexpr float kStrokeTagFontSize = 46;
constexpr float kStrokeTagLift = 16;

tp::SpriteRef Icon(const std::string& name, const std::string& file) {
  auto sprite = std::make_shared<tp::Sprite>();
  sprite->name = name;
  sprite->file = tp::Resources::Root() / "icons" / file;
  return sprite;
}

// A drawn rectangle that lets touches through to the board.
tp::Image& Plain(tp::Node& node, tp::Color color) {
  tp::Image& image = Panel(node, color);
  image.raycastTarget = false;
  return image;
}

// A child covering its parent grown outwards by the given amounts (negative: inwards).
tp::Node& Around(tp::Node& parent, const std::string& name, float left, float bottom, float right, float top) {
  tp::Node& node = Stretch(parent, name);
  node.rect().SetOffsetMin({-left, -bottom});
  node.rect().SetOffsetMax({right, top});
  return node;
}

// An icon at the centre of its parent; the square sizes it to half a square.
tp::Image& CentredIcon(tp::Node& parent, const std::string& name, const std::string& file, tp::Color color) {
  tp::Node& node = parent.AddChild(name);
  tp::RectTransform& r = node.rect();
  r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
  r.anchoredPosition = {0, 0};
  tp::Image& image = Plain(node, color);
  image.sprite = Icon(name, file);
  image.preserveAspect = true;
  node.SetActive(false);
  return image;
}

Cell& BuildSquareTemplate(tp::Node& container) {
  tp::Node& node = Stretch(container, "Cell");
  Cell& cell = node.Add<Cell>();
  cell.CrossHint = bp::kCrossHint;
  cell.Mark = &Plain(Stretch(node, "Mark"), bp::kSquare);
  // A white cross: the square tints it, in the cross colour or the faint preview colour.
  cell.Cross = &CentredIcon(node, "Cross", "cell_cross_white.svg", bp::kCross);
  cell.Check = &CentredIcon(node, "Check", "cell_check.svg", bp::kHintTick);
  cell.Highlight = &Plain(Stretch(node, "Highlight"), bp::kSquare.WithAlpha(0.0f));
  node.SetActive(false);
  return cell;
}

// A clue line: its background, the tutorial's highlight over it, and the numbers, which sit next
// to the board — at the bottom of a column, at the right end of a row.
CellBlock& BuildClueLineTemplate(tp::Node& container, Grid& grid, CellBlock::Direction dir) {
  const bool column = dir == CellBlock::Direction::Column;
  tp::Node& node = Stretch(container, column ? "Column" : "Row");
  CellBlock& line = node.Add<CellBlock>();
  line.grid = &grid;
  line.dir = dir;
  line.background = &Plain(node, bp::kClueBackground);

  tp::Node& highlight = Stretch(node, "TutorialHighlight");
  line.backgroundTutorial = &Plain(highlight, bp::kTutorialHighlight);
  highlight.SetActive(false);

  tp::Node& numbers = column ? Around(node, "Numbers", 0, -kColumnNumbersNearBoard, 0, -kNumbersFarEnd)
                             : Around(node, "Numbers", -kNumbersFarEnd, 0, -kRowNumbersNearBoard, 0);
  tp::Text& text = Label(numbers, "", kStartFontSize, bp::kClueText, column ? tp::TextAlign::Bottom : tp::TextAlign::Right);
  text.wrap = false;  // a column's numbers stand one a line; nothing else may break them
  text.family = tp::FontFamily::Legible;
  line.text_mp = &text;

  node.SetActive(false);
  return line;
}

// The clue lines' containers hang on the board's edges, so they follow its columns and rows
// whatever shape the board takes.
tp::Node& ColumnClueContainer(tp::Node& board) {
  tp::Node& node = board.AddChild("ColumnClues");
  tp::RectTransform& r = node.rect();
  r.anchorMin = {0, 1};
  r.anchorMax = {1, 1};
  r.pivot = {0.5f, 0};
  r.anchoredPosition = {0, L::kClueGap};
  r.sizeDelta = {0, L::kColumnClueHeight};
  return node;
}

tp::Node& RowClueContainer(tp::Node& board) {
  tp::Node& node = board.AddChild("RowClues");
  tp::RectTransform& r = node.rect();
  r.anchorMin = {0, 0};
  r.anchorMax = {0, 1};
  r.pivot = {1, 0.5f};
  r.anchoredPosition = {-L::kClueGap, 0};
  r.sizeDelta = {L::kRowClueWidth, 0};
  return node;
}

// Group lines run across the board and on through the clue area beside it. The board moves
// their anchors; the design gives their thickness and reach.
tp::RectTransform& GroupLine(tp::Node& board, int index) {
  const bool vertical = index % 2 == 0;
  tp::Node& node = board.AddChild("Divider " + std::to_string(index));
  tp::RectTransform& r = node.rect();
  r.pivot = {0.5f, 0.5f};
  if (vertical) {
    const float reach = L::kClueGap + L::kColumnClueHeight;
    r.anchorMin = {0, 0};
    r.anchorMax = {0, 1};
    r.sizeDelta = {kGroupLineWidth, reach};
    r.anchoredPosition = {0, reach / 2};
  } else {
    const float reach = L::kClueGap + L::kRowClueWidth;
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 0};
    r.sizeDelta = {reach, kGroupLineWidth};
    r.anchoredPosition = {-reach / 2, 0};
  }
  Plain(node, bp::kGroupLine);
  node.SetActive(false);
  return r;
}

// Keeps a part of the zoomed board inside the x range of `across` and the y range of `down`.
tp::ClipArea& Clip(tp::Node& node, const tp::RectTransform* across, const tp::RectTransform* down) {
  auto& clip = node.Add<tp::ClipArea>();
  clip.across = across;
  clip.down = down;
  return clip;
}

// Zoomed, the view is the frame: the squares show inside it, the column clues and the vertical
// lines over it and above it, the row clues and the horizontal lines beside it.
void BuildZoom(Grid& grid, tp::Node& frame, tp::Node& cells, tp::Node& columnLines, tp::Node& rowLines) {
  tp::Node& board = grid.node();
  const tp::RectTransform& view = frame.rect();
  const tp::RectTransform& withColumnClues = Around(frame, "ColumnSpan", 0, 0, 0, L::kClueGap + L::kColumnClueHeight).rect();
  const tp::RectTransform& withRowClues = Around(frame, "RowSpan", L::kClueGap + L::kRowClueWidth, 0, 0, 0).rect();
  auto& zoom = board.Add<BoardZoom>();
  zoom.grid = &grid;
  zoom.frame = &frame.rect();
  zoom.columnClues = &grid.colTemplate->node().parent()->rect();
  zoom.rowClues = &grid.rowTemplate->node().parent()->rect();
  zoom.clueGap = L::kClueGap;
  tp::ClipArea& touches = Clip(board, &view, &view);  // the squares beyond the view take no touch
  touches.clipsDrawing = false;
  zoom.clips = {&touches,
                &Clip(cells, &view, &view),
                &Clip(*grid.colTemplate->node().parent(), &view, nullptr),
                &Clip(*grid.rowTemplate->node().parent(), nullptr, &view),
                &Clip(columnLines, &view, &withColumnClues),
                &Clip(rowLines, &withRowClues, &view)};
}

void SetColours(Grid& grid) {
  grid.solidColor = bp::kPaint;
  grid.crossColor = bp::kCross;
  grid.errorColor = bp::kError;
  grid.IncompleteBackgroundColor = bp::kClueBackground;
  grid.CompleteBackgroundColor = bp::kClueBackgroundComplete;
  grid.IncompleteTextColor = bp::kClueText;
  grid.CompleteTextColor = bp::kClueTextComplete;
}

void SetClueFace(Grid& grid) {
  grid.clueDigitWidth = tp::TextMetrics::DigitWidth(tp::FontFamily::Legible, false, kFallbackClueDigitWidth);
  grid.clueNumberGap = kClueNumberGap;
}

}  // namespace

Grid& BuildBoard(tp::Node& screen) {
  tp::Node& frame = screen.AddChild("BoardFrame");
  tp::RectTransform& f = frame.rect();
  f.anchorMin = f.anchorMax = {0, 1};
  f.pivot = {0, 1};  // the board fits itself to a puzzle from its top-left corner
  f.anchoredPosition = {L::kFrameLeft, -L::kFrameTop};
  f.sizeDelta = {L::kFrameSide, L::kFrameSide};
  AnchorTo(f, kTopCentre);  // below the top bar, in the middle of the screen

  tp::Node& backdrop = Around(frame, "Backdrop", kBackdropPadding + L::kClueGap + L::kRowClueWidth, kBackdropPadding,
                              kBackdropPadding, kBackdropPadding + L::kClueGap + L::kColumnClueHeight);
  Plain(backdrop, bp::kBackdrop);
  Plain(Around(frame, "Rim", kRimWidth, kRimWidth, kRimWidth, kRimWidth), bp::kGroupLine);

  tp::Node& board = Stretch(frame, "Board");
  board.rect().pivot = {0, 1};
  Panel(board, bp::kGridLine.WithAlpha(0.0f));  // catches the board's touches
  Grid& grid = board.Add<Grid>();
  SetColours(grid);
  SetClueFace(grid);
  grid.GridRectTransform = &f;
  grid.BackGroundRectTranform = &backdrop.rect();
  auto& room = frame.Add<BoardRoom>();
  room.grid = &grid;
  room.Fit();

  tp::Node& cells = Stretch(board, "Cells");
  Plain(cells, bp::kGridLine);  // shows between the squares
  grid.cellTemplate = &BuildSquareTemplate(cells);
  grid.colTemplate = &BuildClueLineTemplate(ColumnClueContainer(board), grid, CellBlock::Direction::Column);
  grid.rowTemplate = &BuildClueLineTemplate(RowClueContainer(board), grid, CellBlock::Direction::Row);
  tp::Node& columnLines = Stretch(board, "ColumnLines");
  tp::Node& rowLines = Stretch(board, "RowLines");
  for (int i = 0; i < static_cast<int>(grid.dividers.size()); ++i)
    grid.dividers[static_cast<size_t>(i)] = &GroupLine(i % 2 == 0 ? columnLines : rowLines, i);
  BuildZoom(grid, frame, cells, columnLines, rowLines);
  return grid;
}

tp::RectTransform& BuildSquareCursor(Grid& grid) {
  tp::Node& node = grid.node().AddChild("KeyboardCursor");
  tp::RectTransform& r = node.rect();
  r.anchorMin = r.anchorMax = {0, 1};
  r.pivot = {0.5f, 0.5f};
  Icon(node, "cursor.svg").preserveAspect = false;
  node.SetActive(false);
  return r;
}

StrokeMarker& BuildStrokeMarker(Grid& grid) {
  tp::Node& board = grid.node();
  auto& marker = board.Add<StrokeMarker>();
  marker.grid = &grid;

  // A band covers one column (or row) of squares and runs on over its clue line.
  tp::Node& column = Stretch(board, "StrokeColumn");
  column.rect().SetOffsetMax({0, L::kClueGap + L::kColumnClueHeight});
  Plain(column, bp::kStrokeBand);
  tp::Node& row = Stretch(board, "StrokeRow");
  row.rect().SetOffsetMin({-(L::kClueGap + L::kRowClueWidth), 0});
  Plain(row, bp::kStrokeBand);

  tp::Node& tag = board.AddChild("StrokeLength");
  tp::RectTransform& t = tag.rect();
  t.pivot = {0.5f, 0.5f};
  t.sizeDelta = {kStrokeTagWidth, kStrokeTagHeight};
  Card(tag, bp::kStrokeTag).raycastTarget = false;
  tp::Text& count = BoldLabel(Stretch(tag, "Count"), "", kStrokeTagFontSize, bp::kStrokeTagText);

  // Zoomed, the bands stay over the view and its clues.
  if (auto* zoom = board.Get<BoardZoom>(); zoom && zoom->frame) {
    tp::Node& frame = zoom->frame->node();
    const tp::RectTransform* withColumnClues = &frame.Find("ColumnSpan")->rect();
    const tp::RectTransform* withRowClues = &frame.Find("RowSpan")->rect();
    zoom->clips.push_back(&Clip(column, zoom->frame, withColumnClues));
    zoom->clips.push_back(&Clip(row, withRowClues, zoom->frame));
  }
  marker.columnBand = &column.rect();
  marker.rowBand = &row.rect();
  marker.lengthTag = &t;
  marker.lengthText = &count;
  marker.tagLift = kStrokeTagLift;
  for (tp::Node* part : {&column, &row, &tag}) part->SetActive(false);
  return marker;
}

tp::Node& BuildGameScreen(tp::Node& parent) {
  tp::Node& canvas = Stretch(parent, "GAME");
  canvas.Add<tp::Canvas>();
  Panel(canvas, palette::kPaper);
  // The board and the controls around it keep clear of a cut-out and a home indicator.
  BuildBoard(BuildSafeFrame(canvas));
  return canvas;
}

}  // namespace design
