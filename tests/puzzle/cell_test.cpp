#include "puzzle/cell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"
#include "test_board.h"

namespace tessaplot_test {
namespace {

bool Shown(const tp::Image* image) { return image->node().activeSelf(); }

// A board with a solid square at (0, 0) and an empty one at (1, 0), and counters on both.
class CellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tp::Log::SetEcho(false);
    tp::Log::TakeWarnings();
    for (Cell* cell : board.grid->cells) {
      cell->onUpdated.push_back([this](Cell& c) {
        updated.push_back(&c);
        statusSeenByListener = c.status;
      });
      cell->onMistake.push_back([this](Cell& c) { mistakes.push_back(&c); });
    }
  }
  void TearDown() override { tp::Log::SetEcho(true); }

  TestBoard board{{"#.", "..", "..", "..", "#."}};
  Cell& solid = board.cell(0, 0);
  Cell& empty = board.cell(1, 0);
  std::vector<Cell*> updated;
  std::vector<Cell*> mistakes;
  CellStatus statusSeenByListener = CellStatus::Unchecked;
};

struct SetterCase {
  bool solid;
  CellStatus value;
  bool heartless;
  bool mistake;
};

TEST_F(CellTest, WrongPlayerStatesAreRefusedOnlyInLiveMode) {
  const SetterCase cases[] = {
      {true, CellStatus::Crossed, false, true},    {false, CellStatus::Marked, false, true},
      {true, CellStatus::Marked, false, false},    {false, CellStatus::Crossed, false, false},
      {true, CellStatus::CrossedHint, false, false}, {false, CellStatus::MarkedHint, false, false},
      {true, CellStatus::Crossed, true, false},    {false, CellStatus::Marked, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.solid ? "solid " : "empty ") + StatusLetter(c.value) +
                 (c.heartless ? " classic" : " live"));
    Cell& cell = c.solid ? solid : empty;
    cell.Setup(c.solid);
    board.grid->HeartlessMode = c.heartless;
    updated.clear();
    mistakes.clear();

    cell.SetStatus(c.value);
    if (c.mistake) {
      EXPECT_EQ(mistakes, std::vector<Cell*>{&cell});
      EXPECT_TRUE(updated.empty());
      EXPECT_EQ(cell.Status(), CellStatus::Unchecked);
    } else {
      EXPECT_TRUE(mistakes.empty());
      EXPECT_EQ(updated, std::vector<Cell*>{&cell});
      EXPECT_EQ(statusSeenByListener, c.value) << "listeners see the new status";
      EXPECT_EQ(cell.Status(), c.value);
    }
  }
}

TEST_F(CellTest, SameStatusRaisesNothingButFadesTheFillInAgain) {
  solid.SetStatus(CellStatus::Marked);
  RunFrames(30);
  EXPECT_EQ(solid.Mark->color, kSolid);
  updated.clear();

  solid.SetStatus(CellStatus::Marked);
  EXPECT_TRUE(updated.empty());
  EXPECT_EQ(solid.Mark->color.a, 0.0f);
  RunFrames(6);
  EXPECT_GT(solid.Mark->color.a, 0.0f);
  EXPECT_LT(solid.Mark->color.a, 1.0f);
  RunFrames(12);
  EXPECT_EQ(solid.Mark->color, kSolid);
}

TEST_F(CellTest, SilentCrossOnASolidSquareDrawsItAndRaisesNothing) {
  solid.SetStateSilent(CellStatus::Crossed);
  EXPECT_EQ(solid.Status(), CellStatus::Crossed);
  EXPECT_TRUE(updated.empty());
  EXPECT_TRUE(mistakes.empty());
  EXPECT_TRUE(Shown(solid.Cross));
  RunFrames(15);
  EXPECT_EQ(solid.Cross->color, kCross);
}

TEST_F(CellTest, HiddenSquareIgnoresChangesButStillReportsMistakes) {
  empty.node().SetActive(false);
  empty.SetStatus(CellStatus::Crossed);
  EXPECT_EQ(empty.Status(), CellStatus::Unchecked);
  EXPECT_TRUE(updated.empty());
  empty.SetStatus(CellStatus::Marked);
  EXPECT_EQ(mistakes, std::vector<Cell*>{&empty});
}

TEST_F(CellTest, TutorialStepNineLocksTheLastRowOnly) {
  for (int i = 0; i < 9; ++i) board.tutorial->IncreaseTutorialIndex();
  ASSERT_TRUE(solid.CheckTutorialStep(9));
  Cell& lastRowSolid = board.cell(0, 4);
  Cell& lastRowEmpty = board.cell(1, 4);

  lastRowSolid.SetStatus(CellStatus::Marked);
  EXPECT_EQ(lastRowSolid.Status(), CellStatus::Unchecked);
  lastRowEmpty.SetStatus(CellStatus::Marked);  // the mistake test comes first
  EXPECT_EQ(mistakes, std::vector<Cell*>{&lastRowEmpty});
  solid.SetStatus(CellStatus::Marked);
  EXPECT_EQ(updated, std::vector<Cell*>{&solid});

  board.tutorial->IncreaseTutorialIndex();
  lastRowSolid.SetStatus(CellStatus::Marked);
  EXPECT_EQ(lastRowSolid.Status(), CellStatus::Marked);
}

TEST_F(CellTest, AutoFillCrossesOnlyEmptySquares) {
  solid.AutoFill();
  EXPECT_EQ(solid.Status(), CellStatus::Unchecked);
  EXPECT_TRUE(updated.empty());
  empty.AutoFill();
  EXPECT_EQ(empty.Status(), CellStatus::Crossed);
  EXPECT_EQ(updated, std::vector<Cell*>{&empty});
  EXPECT_TRUE(tp::Log::TakeWarnings().empty()) << "the board notes auto-fill once a level";
}

struct DrawCase {
  CellStatus status;
  bool cross;
  bool check;
  tp::Color mark;
  tp::Color crossColor;
};

TEST_F(CellTest, EachStatusDrawsItsLook) {
  const DrawCase cases[] = {
      {CellStatus::Unchecked, false, false, tp::Color::White(), {}},
      {CellStatus::Marked, false, false, kSolid, {}},
      {CellStatus::Crossed, true, false, tp::Color::White(), kCross},
      {CellStatus::MarkedHint, false, true, kSolid, {}},
      {CellStatus::CrossedHint, true, false, kCrossHint, kCross},
  };
  board.grid->HeartlessMode = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(StatusLetter(c.status));
    solid.Check->color.a = 0.0f;
    solid.SetStatus(c.status);
    RunFrames(15);  // past every fade
    EXPECT_EQ(Shown(solid.Cross), c.cross);
    EXPECT_EQ(Shown(solid.Check), c.check);
    EXPECT_EQ(solid.Mark->color, c.mark);
    if (c.cross) {
      EXPECT_EQ(solid.Cross->color, c.crossColor);
    }
    if (c.check) {
      EXPECT_EQ(solid.Check->color.a, 1.0f);
    }
  }
}

TEST_F(CellTest, CrossFadesInAndANewStateStopsTheOldFade) {
  empty.SetStatus(CellStatus::Crossed);
  EXPECT_EQ(empty.Cross->color.a, 0.0f);
  RunFrames(3);
  empty.SetStatus(CellStatus::Unchecked);
  board.controller->isMarkMode = false;
  empty.OnPenModeChange(false);
  RunFrames(1);
  EXPECT_EQ(empty.Cross->color, Cell::kPreviewCrossColor) << "no old fade left running";
}

TEST_F(CellTest, CrossPenShowsFaintCrossesOnEmptySquaresOnly) {
  Cell& crossed = board.cell(1, 1);
  Cell& painted = solid;
  crossed.SetStatus(CellStatus::Crossed);
  painted.SetStatus(CellStatus::Marked);
  RunFrames(15);

  board.controller->isMarkMode = false;
  for (Cell* cell : board.grid->cells) cell->OnPenModeChange(false);
  EXPECT_TRUE(Shown(empty.Cross));
  EXPECT_EQ(empty.Cross->color, Cell::kPreviewCrossColor);
  EXPECT_EQ(crossed.Cross->color, kCross);
  EXPECT_FALSE(Shown(painted.Cross));

  // A mistake redraws the preview for the chosen pen.
  empty.SetStatus(CellStatus::Marked);
  EXPECT_TRUE(Shown(empty.Cross));

  for (Cell* cell : board.grid->cells) cell->OnPenModeChange(true);
  EXPECT_FALSE(Shown(empty.Cross));
  EXPECT_TRUE(Shown(crossed.Cross));
}

TEST_F(CellTest, SetupResetsTheSquareAndLeavesGridLines) {
  solid.SetStatus(CellStatus::MarkedHint);
  solid.Highlight->color.a = 1.0f;
  solid.rect().sizeDelta = {1.0f, 1.0f};
  updated.clear();

  solid.Setup(false);
  EXPECT_FALSE(solid.isSolid);
  EXPECT_EQ(solid.Status(), CellStatus::Unchecked);
  EXPECT_TRUE(updated.empty());
  EXPECT_FALSE(Shown(solid.Check));
  EXPECT_EQ(solid.Mark->color, tp::Color::White());
  EXPECT_EQ(solid.Highlight->color.a, 0.0f);
  EXPECT_EQ(solid.rect().sizeDelta, (tp::Vec2{-1.0f, -1.0f}));
  // Board 200 wide, two columns: cross and tick are half a square.
  EXPECT_EQ(solid.Cross->rect().size(), (tp::Vec2{50.0f, 50.0f}));
  EXPECT_EQ(solid.Check->rect().size(), (tp::Vec2{50.0f, 50.0f}));
}

TEST_F(CellTest, FinishBlendGoesFromFillToPictureColourAndDropsTheSprite) {
  const tp::Color target{0.0f, 1.0f, 0.0f, 1.0f};
  solid.SetStatus(CellStatus::MarkedHint);
  empty.SetStatus(CellStatus::Crossed);
  RunFrames(15);
  solid.PrepareToColorize(target);
  empty.PrepareToColorize(target);
  EXPECT_EQ(solid.Mark->color, kSolid);
  EXPECT_EQ(empty.Mark->color, tp::Color::White());
  EXPECT_EQ(solid._colorizeBase[0], target);
  EXPECT_EQ(solid._colorizeBase[1], kSolid);
  EXPECT_EQ(solid.ColorizeProgress(), 0.0f);

  RunFrames(20);  // the square has grown over the grid lines, the tick has faded
  EXPECT_EQ(solid.rect().sizeDelta, (tp::Vec2{1.0f, 1.0f}));
  EXPECT_EQ(solid.Mark->sprite, nullptr);
  EXPECT_EQ(solid.Check->color.a, 0.0f);

  empty.SetColorizeProgress(0.25f);
  EXPECT_EQ(empty.Mark->color, (tp::Color{0.75f, 1.0f, 0.75f, 1.0f}));
  EXPECT_FLOAT_EQ(empty.Cross->color.a, 0.25f);  // gone at one third
  empty.SetColorizeProgress(0.5f);
  EXPECT_EQ(empty.Cross->color, kCross.WithAlpha(0.0f));
  empty.SetColorizeProgress(1.5f);
  EXPECT_EQ(empty.Mark->color, target);
  EXPECT_EQ(empty.ColorizeProgress(), 1.5f);
}

TEST_F(CellTest, FinishBlendStopsTheFillStillFadingIn) {
  solid.SetStatus(CellStatus::Marked);
  RunFrames(2);
  solid.PrepareToColorize(tp::Color::White());
  RunFrames(2);
  EXPECT_EQ(solid.Mark->color, kSolid);
}

TEST_F(CellTest, CopiesOfASquareDrawOnTheirOwnImages) {
  tp::Node& copyNode = solid.node().Instantiate(solid.node().parent());
  Cell& copy = *copyNode.Get<Cell>();
  EXPECT_TRUE(copy.Mark->node().IsDescendantOf(&copyNode));
  EXPECT_TRUE(copy.Cross->node().IsDescendantOf(&copyNode));
  EXPECT_TRUE(copy.Check->node().IsDescendantOf(&copyNode));
  EXPECT_TRUE(copy.Highlight->node().IsDescendantOf(&copyNode));
  EXPECT_EQ(copy.grid(), board.grid);
  copy.SetStatus(CellStatus::Marked);
  EXPECT_EQ(solid.Status(), CellStatus::Unchecked);
  EXPECT_EQ(copy.Mark->color.a, 0.0f);
  EXPECT_EQ(solid.Mark->color, tp::Color::White());
}

}  // namespace
}  // namespace tessaplot_test
