// Board-wide services: the board state map, auto-fill of complete lines, the pen change and the
// squares the tutorial lifts out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designed_board.h"
#include "platform/ui.h"
#include "puzzle/cell_status.h"

namespace tessaplot_test {
namespace {

std::string Letters(const Grid& grid) {
  std::string letters;
  for (const Cell* cell : grid.cells) letters += StatusLetter(cell->status);
  return letters;
}

// Records every square event of the board.
class GridStatesTest : public ::testing::Test {
 protected:
  void Listen() {
    for (Cell* cell : grid.cells) {
      cell->onUpdated.push_back([this](Cell& c) { updated.push_back(c.coord); });
      cell->onMistake.push_back([this](Cell& c) { mistakes.push_back(c.coord); });
    }
  }

  DesignedBoard board;
  Grid& grid = *board.grid;
  std::vector<tp::Vec2i> updated;
  std::vector<tp::Vec2i> mistakes;
};

TEST_F(GridStatesTest, StateMapRestoresSquaresSilentlyAndReEvaluatesTheLines) {
  grid.SetupStatesMap("xxx");  // no board yet: nothing happens
  board.Show({"#.#", "...", "##."});
  Listen();
  struct Case {
    std::string map;
    std::string expected;  // the board's letters afterwards, from "????????x"
  };
  const Case cases[] = {
      {"x?O1y?OOx", "x?O1y?OOx"},  // every letter, a wrong paint on (2, 0) included
      {"x?O", "x?O?????x"},        // a short map leaves the rest as it was
      {"O?OxxxOOxO?", "O?OxxxOOx"},  // letters beyond the board are ignored
      {"0X ?-Ox#O", "?????Ox?O"},  // unexpected letters read as undecided
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    board.Show({"#.#", "...", "##."});
    board.cell(2, 2).SetStateSilent(CellStatus::Crossed);
    tp::Log::TakeWarnings();
    grid.SetupStatesMap(c.map);
    EXPECT_EQ(Letters(grid), c.expected);
    EXPECT_EQ(tp::Log::TakeWarnings(), std::vector<std::string>{c.map});
  }
  EXPECT_TRUE(updated.empty());
  EXPECT_TRUE(mistakes.empty());
  // Row 0 and column 0 match their clues; row 2 and column 1 lack a painted square.
  grid.SetupStatesMap("O?OxxxO?x");
  EXPECT_TRUE(board.row(0).isComplete);
  EXPECT_FALSE(board.row(2).isComplete);
  EXPECT_TRUE(board.col(0).isComplete);
  EXPECT_FALSE(board.col(1).isComplete);
}

TEST_F(GridStatesTest, AutoFillCrossesOnlyEmptySquaresOfCompleteLinesThroughTheSetter) {
  board.Show({
      "#....",  // clue 1
      ".....",  // no clue: complete from the start
      "##.##",  // clue 2 2: half painted below
      "#....",  // clue 1
  });
  grid.SetupStatesMap("O????" "?????" "OO???" "????O");
  Listen();
  tp::Log::TakeWarnings();

  grid.CheckAndAutoFill();
  // Columns first: 1 (its painted run matches), 2 (no clue) and 4 (the wrong paint at (4, 3)
  // matches its clue, so that square is crossed too); then rows 0 and 1. Row 2 is not complete;
  // row 3 no longer is once (4, 3) is crossed. Solid squares stay as they are, painted or not.
  EXPECT_EQ(Letters(grid), "Oxxxx" "xxxxx" "OOx??" "?xx?x");
  const std::vector<tp::Vec2i> expected = {{1, 0}, {1, 1}, {1, 3}, {2, 0}, {2, 1}, {2, 2}, {2, 3},
                                           {4, 0}, {4, 1}, {4, 3}, {3, 0}, {0, 1}, {3, 1}};
  EXPECT_EQ(updated, expected) << "each change raises its event once; a square crossed already raises none";
  EXPECT_TRUE(mistakes.empty());
  EXPECT_EQ(tp::Log::TakeWarnings(), std::vector<std::string>{"Auto fill"}) << "one line a level";
  grid.CheckAndAutoFill();
  EXPECT_TRUE(tp::Log::TakeWarnings().empty());
}

TEST_F(GridStatesTest, CrossPenShowsFaintCrossesOnUndecidedSquaresOnly) {
  board.Show({"#.", ".."});
  grid.SetupStatesMap("Ox??");
  grid.OnModeChange(false);
  const tp::Image& preview = *board.cell(0, 1).Cross;
  EXPECT_TRUE(preview.node().activeSelf());
  EXPECT_EQ(preview.color, Cell::kPreviewCrossColor);
  EXPECT_FALSE(board.cell(0, 0).Cross->node().activeSelf()) << "painted squares keep their look";
  EXPECT_NE(board.cell(1, 0).Cross->color, Cell::kPreviewCrossColor) << "crossed squares keep their look";

  grid.OnModeChange(true);
  EXPECT_FALSE(preview.node().activeSelf());
  EXPECT_TRUE(board.cell(1, 0).Cross->node().activeSelf());
}

TEST_F(GridStatesTest, LiftedSquaresComeBackToTheirPlacesInIndexOrder) {
  board.Show(EmptyRows(3, 2));
  board.Frames(1);
  tp::Node& overlay = board.scene.root().AddChild("TutorialOverlay");
  overlay.rect().StretchToParent();
  const tp::Rect placed = board.cell(1, 1).rect().WorldRect();
  for (int x : {2, 0, 1}) board.cell(x, 1).node().SetParent(&overlay, true);

  grid.ResetParentOfCell();
  const tp::Node& container = *grid.cellTemplate->node().parent();
  for (int i = 0; i < 6; ++i) {
    const tp::Node& square = grid.cells[static_cast<size_t>(i)]->node();
    EXPECT_EQ(square.parent(), &container);
    EXPECT_EQ(square.siblingIndex(), container.childCount() - 6 + i);
  }
  const tp::Rect back = board.cell(1, 1).rect().WorldRect();
  EXPECT_NEAR(back.x, placed.x, 1e-3f);
  EXPECT_NEAR(back.y, placed.y, 1e-3f);
}

}  // namespace
}  // namespace tessaplot_test
