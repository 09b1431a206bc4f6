// Building the board for a puzzle: regeneration, the frame fitted to the puzzle's shape, group
// lines, the clue font and the conversions between touch points and squares.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "designed_board.h"
#include "platform/ui.h"

namespace tessaplot_test {
namespace {

using L = design::BoardLayout;
// The frame's designed left edge, from the middle of the screen it is anchored to.
constexpr float kDesignedLeft = L::kFrameLeft - 540.0f;

class GridLayoutTest : public ::testing::Test {
 protected:
  DesignedBoard board;
  Grid& grid = *board.grid;
};

std::vector<tp::Node*> Nodes(const std::vector<CellBlock*>& lines) {
  std::vector<tp::Node*> nodes;
  for (CellBlock* line : lines) nodes.push_back(&line->node());
  return nodes;
}

TEST_F(GridLayoutTest, SameSizeReusesEverythingAndANewSizeReusesSquaresAndPooledLines) {
  board.Show(EmptyRows(10, 10));
  const std::vector<Cell*> squares = grid.cells;
  const std::vector<CellBlock*> lines = grid.columns;
  int fits = 0;
  grid.onResizeGrid.push_back([&fits](float) { ++fits; });
  board.frame().anchoredPosition += tp::Vec2{1, 0};  // a regeneration would put the frame back

  board.Show(EmptyRows(10, 10));
  EXPECT_EQ(grid.cells, squares);
  EXPECT_EQ(grid.columns, lines);
  EXPECT_EQ(fits, 0);
  EXPECT_EQ(board.frame().anchoredPosition->x, kDesignedLeft + 1);
  tp::Log::TakeWarnings();

  board.Show(EmptyRows(15, 10));
  ASSERT_EQ(grid.cells.size(), 150u);
  EXPECT_TRUE(std::equal(squares.begin(), squares.end(), grid.cells.begin())) << "the first 100 squares are kept";
  EXPECT_EQ(grid.cells[10]->node().name, "Cell 10x0");
  EXPECT_EQ(grid.cells[10]->coord, (tp::Vec2i{10, 0}));
  EXPECT_EQ(grid.cells[149]->coord, (tp::Vec2i{14, 9}));
  EXPECT_NEAR(grid.cells[149]->rect().anchorMin->x, 14.0f / 15, 1e-6f);
  EXPECT_NEAR(grid.cells[149]->rect().anchorMax->y, 0.1f, 1e-6f);
  EXPECT_EQ(grid.genSize, (tp::Vec2i{15, 10}));
  EXPECT_FALSE(tp::Log::TakeWarnings().empty()) << "a wide board regenerates and says so";
  EXPECT_EQ(fits, 1);
  for (const auto* templ : {&grid.cellTemplate->node(), &grid.colTemplate->node(), &grid.rowTemplate->node()})
    EXPECT_FALSE(templ->activeSelf()) << templ->name << " stays hidden";

  // Every old clue line came back from the pool, columns and rows from their own templates.
  const std::vector<tp::Node*> now = Nodes(grid.columns);
  for (tp::Node* old : Nodes(lines)) EXPECT_NE(std::find(now.begin(), now.end(), old), now.end());
  for (const auto& pool : board.pool->pools()) {
    EXPECT_TRUE(pool->objectPool.empty());
    EXPECT_EQ(pool->spawned.size(), pool->gameObject == &grid.colTemplate->node() ? 15u : 10u);
  }
  for (int u = 0; u < 25; ++u) {
    const CellBlock& line = *grid.columns[static_cast<size_t>(u)];
    EXPECT_EQ(line.dir, u < 15 ? CellBlock::Direction::Column : CellBlock::Direction::Row) << u;
    EXPECT_EQ(line.coord, u < 15 ? u : u - 15) << u;
    EXPECT_EQ(line.node().parent(), (u < 15 ? grid.colTemplate : grid.rowTemplate)->node().parent()) << u;
  }

  board.Show(EmptyRows(5, 5));
  ASSERT_EQ(grid.cells.size(), 25u);
  EXPECT_TRUE(std::equal(grid.cells.begin(), grid.cells.end(), squares.begin()));
  const tp::Node& container = *grid.cellTemplate->node().parent();
  EXPECT_EQ(container.childCount(), 26) << "the squares beyond 25 are gone; the template stays";
  for (const auto& pool : board.pool->pools()) EXPECT_EQ(pool->spawned.size(), 5u);
}

TEST_F(GridLayoutTest, FrameFitsThePuzzleShapeWithinTheDesignedArea) {
  const float side = L::kFrameSide;
  const tp::Vec2 designed{kDesignedLeft, -L::kFrameTop};
  struct Case {
    int width, height;
    tp::Vec2 size;
    tp::Vec2 position;
    float offset;
    std::string warning;
  };
  const Case cases[] = {
      {10, 10, {side, side}, designed, 0.0f, ""},
      {10, 11, {side, side * 1.1f}, designed, -0.1f * side, ""},
      {10, 15, {side * 1.15f / 1.5f, side * 1.15f}, {designed.x + 0.5f * side * (1 - 1.15f / 1.5f), designed.y},
       -0.15f * side, ""},
      {15, 10, {side, side * 2 / 3}, {designed.x, designed.y - side / 6}, 0.0f, "x > y "},
      {20, 15, {side, side * 0.75f}, {designed.x, designed.y - side / 8}, 0.0f, "x > y "},
  };
  std::vector<float> heard;
  grid.onResizeGrid.push_back([&heard](float offset) { heard.push_back(offset); });
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    tp::Log::TakeWarnings();
    heard.clear();
    board.Show(EmptyRows(c.width, c.height));
    EXPECT_NEAR(board.frame().sizeDelta->x, c.size.x, 0.01f);
    EXPECT_NEAR(board.frame().sizeDelta->y, c.size.y, 0.01f);
    EXPECT_NEAR(board.frame().anchoredPosition->x, c.position.x, 0.01f);
    EXPECT_NEAR(board.frame().anchoredPosition->y, c.position.y, 0.01f);
    EXPECT_NEAR(grid.Offset, c.offset, 0.01f);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], grid.Offset);
    const auto warnings = tp::Log::TakeWarnings();
    if (c.warning.empty()) {
      EXPECT_TRUE(warnings.empty());
    } else {
      ASSERT_EQ(warnings.size(), 1u);
      EXPECT_EQ(warnings[0].rfind(c.warning, 0), 0u) << warnings[0];
    }
    // Square squares, and the whole board inside the designed area of the screen.
    EXPECT_NEAR(grid._cellSize.x, grid._cellSize.y, 0.01f);
    const tp::Rect world = grid.rect().WorldRect();
    EXPECT_GE(1920 - (world.y + world.height), L::kTopBar + L::kColumnClueHeight);
    EXPECT_GE(world.y, L::kBottomBar);
    EXPECT_GE(world.x - L::kRowClueWidth, 0.0f);
    EXPECT_LE(world.x + world.width, 1080.0f);
  }
  EXPECT_NEAR(board.frame().sizeDelta->x, side, 0.01f) << "a wide board keeps the designed width";
}

// On a taller screen (420 units more: a 1080 × 2340 phone) a tall board grows into the extra room
// as far as its shape asks, and the room it leaves is shared above and below; the controls make
// way only for the designed growth, since the screen's extra height is theirs already.
TEST_F(GridLayoutTest, ATallScreensExtraRoomGoesToTallBoardsAndIsSharedByTheOthers) {
  const float side = L::kFrameSide;
  const float extra = 420;
  struct Case {
    int width, height;
    tp::Vec2 size;
    float top;  // the frame's top, from the designed one
    float offset;
  };
  const Case cases[] = {
      {10, 10, {side, side}, -extra / 2, 0.0f},
      {15, 20, {side, side * 4 / 3}, -(extra - side * (4.0f / 3 - 1.15f)) / 2, -0.15f * side},
      {10, 30, {side * (1.15f + extra / side) / 3, side + 0.15f * side + extra}, 0.0f, -0.15f * side},
      {20, 15, {side, side * 0.75f}, -side / 8 - extra / 2, 0.0f},
  };
  grid.extraHeight = extra;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    board.Show(EmptyRows(c.width, c.height));
    EXPECT_NEAR(board.frame().sizeDelta->x, c.size.x, 0.05f);
    EXPECT_NEAR(board.frame().sizeDelta->y, c.size.y, 0.05f);
    EXPECT_NEAR(board.frame().anchoredPosition->y, -L::kFrameTop + c.top, 0.05f);
    EXPECT_NEAR(grid.Offset, c.offset, 0.05f);
  }
  tp::Log::TakeWarnings();
}

TEST_F(GridLayoutTest, GroupLinesFollowEveryFifthSquare) {
  struct Case {
    int width, height;
    std::vector<int> shown;
  };
  const Case cases[] = {
      {5, 5, {}},
      {6, 11, {0, 1, 3}},
      {20, 20, {0, 1, 2, 3, 4, 5}},
      {15, 10, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    board.Show(EmptyRows(c.width, c.height));
    for (int i = 0; i < 6; ++i) {
      const tp::RectTransform& line = *grid.dividers[static_cast<size_t>(i)];
      const bool expected = std::find(c.shown.begin(), c.shown.end(), i) != c.shown.end();
      EXPECT_EQ(line.node().activeSelf(), expected) << "line " << i;
      if (!expected) continue;
      const float after = 5.0f * static_cast<float>(i / 2 + 1);
      if (i % 2 == 0) {
        EXPECT_EQ(line.anchorMin, (tp::Vec2{after / c.width, 0}));
        EXPECT_EQ(line.anchorMax, (tp::Vec2{after / c.width, 1}));
      } else {
        const float v = (c.height - after) / c.height;
        EXPECT_EQ(line.anchorMin, (tp::Vec2{0, v}));
        EXPECT_EQ(line.anchorMax, (tp::Vec2{1, v}));
      }
    }
  }
}

// Column 0 holds `columnRuns` single squares (rows 1, 3, …) and row 0 `rowRuns` (columns 1, 3, …),
// so those are the longest clues of the columns and of the rows.
std::vector<std::string> CluesOfLength(int columnRuns, int rowRuns) {
  std::vector<std::string> rows = EmptyRows(std::max(2 * rowRuns, 2), std::max(2 * columnRuns, 2));
  for (int k = 0; k < rowRuns; ++k) rows[0][static_cast<size_t>(2 * k + 1)] = '#';
  for (int k = 0; k < columnRuns; ++k) rows[static_cast<size_t>(2 * k + 1)][0] = '#';
  return rows;
}

TEST_F(GridLayoutTest, OneClueFontForTheLongestClueRowsCountingOneLess) {
  struct Case {
    int columnRuns, rowRuns;
    float font;
  };
  const Case cases[] = {
      {4, 4, 28}, {3, 5, 28}, {10, 1, 10}, {1, 1, 34}, {2, 10, 12}, {9, 9, 12}, {0, 0, 10}, {6, 1, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.columnRuns) + " / " + std::to_string(c.rowRuns));
    board.Show(CluesOfLength(c.columnRuns, c.rowRuns));
    for (const CellBlock* line : grid.columns) ASSERT_EQ(line->text_mp->fontSize, c.font);
  }
}

TEST_F(GridLayoutTest, TouchPointsMapToSquaresAndPointsOffTheBoardOutsideIt) {
  EXPECT_FALSE(grid.HasCell(grid.GetCoordByPos({1, -1}))) << "no squares before the first puzzle";
  board.Show(EmptyRows(10, 15));
  for (tp::Vec2i square : {tp::Vec2i{0, 0}, tp::Vec2i{9, 14}, tp::Vec2i{3, 7}}) {
    EXPECT_EQ(grid.GetCoordByPos(grid.GetPosByCoord(square)), square);
    EXPECT_TRUE(grid.HasCell(square));
  }
  const tp::Vec2 cell = grid._cellSize;
  struct Case {
    tp::Vec2 point;
    tp::Vec2i coord;
  };
  const Case cases[] = {
      {{-0.5f, -cell.y * 0.5f}, {-1, 0}},           // left of the board
      {{cell.x * 0.5f, 0.5f}, {0, -1}},             // above it
      {{cell.x * 10.0f, -cell.y * 15.0f}, {10, 15}},  // the corner after the last square
      {{-1e12f, 1e12f}, {-1000000000, -1000000000}},  // far off, without overflowing
  };
  for (const Case& c : cases) {
    const tp::Vec2i coord = grid.GetCoordByPos(c.point);
    EXPECT_EQ(coord, c.coord) << c.point.x << ", " << c.point.y;
    EXPECT_FALSE(grid.HasCell(coord));
  }
}

TEST_F(GridLayoutTest, SquareSizeFollowsTheBoardRectangle) {
  board.Show(EmptyRows(10, 10));
  board.Frames(1);
  board.frame().sizeDelta = {500, 400};
  board.Frames(1);  // the layout step reports the new size
  EXPECT_NEAR(grid._cellSize.x, 50.0f, 1e-3f);
  EXPECT_NEAR(grid._cellSize.y, 40.0f, 1e-3f);
}

TEST_F(GridLayoutTest, ANewPuzzleStopsTheRevealAndHidesTutorialHighlights) {
  board.Show({"#.", ".#"});
  grid.AnimateShowResult(PictureData(PuzzlePicture({"#.", ".#"}, {1, 0, 0, 1})), {0, 0});
  board.Frames(5);
  board.col(0).backgroundTutorial->node().SetActive(true);

  board.Show({"..", "##"});
  for (const Cell* cell : grid.cells) {
    EXPECT_EQ(cell->Mark->color, tp::Color::White());
    EXPECT_EQ(cell->rect().sizeDelta, Cell::SzDelta * 0.5f) << "the grid lines show again";
  }
  EXPECT_FALSE(board.col(0).backgroundTutorial->node().activeSelf());
  board.Frames(30);
  for (const Cell* cell : grid.cells) EXPECT_EQ(cell->Mark->color, tp::Color::White()) << "nothing blends on";
}

TEST_F(GridLayoutTest, AspectKeeperTakesThePuzzleRatio) {
  auto& keeper = grid.node().Add<tp::AspectRatioKeeper>();
  grid.ratioFit = &keeper;
  board.Show(EmptyRows(15, 10));
  EXPECT_FLOAT_EQ(keeper.aspectRatio, 1.5f);
}

TEST_F(GridLayoutTest, AlignPixelsRoundsTheBoardUpToWholePixelsPerSquare) {
  board.Show(EmptyRows(10, 10));
  grid.AlignPixelsToScreen();
  EXPECT_EQ(grid.rect().sizeDelta, (tp::Vec2{0, 0})) << "no canvas scaler: nothing changes";

  auto& scaler = board.grid->GridRectTransform->node().parent()->Add<tp::CanvasScaler>();
  scaler.screenPixels = {720, 1280};  // two screen pixels for every three units
  grid.AlignPixelsToScreen();
  const float step = 10.0f * 1.5f;  // ten screen pixels in units
  const float side = L::kFrameSide;
  EXPECT_NEAR(grid.rect().sizeDelta->x, step * std::ceil(side / step) - side, 1e-3f);
  EXPECT_NEAR(grid.rect().sizeDelta->y, step * std::ceil(side / step) - side, 1e-3f);
}

TEST_F(GridLayoutTest, AnEmptyPuzzleLeavesTheBoardAsItWas) {
  board.Show(EmptyRows(5, 5));
  tp::Log::TakeWarnings();
  grid.SetupForData(PictureData(std::shared_ptr<const tp::Picture>()));
  EXPECT_EQ(grid.size, (tp::Vec2i{5, 5}));
  EXPECT_EQ(grid.cells.size(), 25u);
  EXPECT_EQ(tp::Log::TakeWarnings().size(), 1u);
}

}  // namespace
}  // namespace tessaplot_test
