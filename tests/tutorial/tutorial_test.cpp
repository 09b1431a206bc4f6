// The guided first puzzle's steps and overlay where the scripted play-through does not look: what
// the first screen lets the player touch, the intro's tap, the timing of rows, columns, texts and
// hand loops, the skip of a replay, a restart of the app mid-way, and the desktop's shortcuts.
#include <gtest/gtest.h>

#include "app/script.h"
#include "rewards/currency_overlay.h"
#include "tests/tutorial/tutorial_fixture.h"

namespace tp::testing {
namespace {

class GuidedPuzzle : public TutorialFixture {};

TEST_F(GuidedPuzzle, FirstLaunchShowsOnlyTheIntroCard) {
  LaunchFresh();
  ASSERT_EQ(Step(), 0);
  EXPECT_TRUE(Tutorial().MyCanvas->enabled());
  EXPECT_TRUE(Tutorial().CanvasGroupTutorial0->node().activeSelf());
  for (CellBlock* line : Board().columns) EXPECT_FALSE(line->node().activeSelf()) << line->ToString();
  EXPECT_FALSE(Tutorial().ButtonPenMode->activeSelf());
  EXPECT_FALSE(Tutorial().Skip->node().activeSelf());
  const OpacityGroup& topBar = *CurrencyOverlay::instance()->_CanvasGroup;
  EXPECT_EQ(topBar.alpha, 0.0f);
  EXPECT_FALSE(topBar.blocksRaycasts);

  // Nothing but the card can be touched: the top bar's control is out of reach, and a square of a
  // row not yet in takes no change.
  std::string error;
  const auto press = ParseScript("press CurrencyOverlay.OnBackClicked", "test", error);
  ASSERT_TRUE(press) << error;
  EXPECT_NE(runner->Run(*press, "test"), 0);
  Board().GetCell(3, 1)->SetStatus(CellStatus::Crossed);
  EXPECT_EQ(Board().GetCell(3, 1)->status, CellStatus::Unchecked);
}

TEST_F(GuidedPuzzle, ASecondTapOnTheFadingIntroStartsNothingMore) {
  LaunchFresh();
  Script("press TutorialController.OnTapToStart\nframes 2");
  Tutorial().OnTapToStart();
  Script("wait 1");
  EXPECT_EQ(Step(), 1);
  EXPECT_FALSE(Tutorial().CanvasGroupTutorial0->node().activeSelf());
}

TEST_F(GuidedPuzzle, RowsHangTheirSquaresWithoutMovingThemAndGiveThemBack) {
  LaunchFresh();
  // The tutorial has hung every square under its row; put them back to see where they belong.
  std::vector<Rect> hung;
  for (Cell* square : Board().cells) hung.push_back(square->rect().WorldRect());
  Board().ResetParentOfCell();
  for (size_t i = 0; i < Board().cells.size(); ++i) {
    const Cell& square = *Board().cells[i];
    EXPECT_EQ(&*square.node().parent(), &SquareContainer());
    const Rect home = square.rect().WorldRect();
    EXPECT_NEAR(home.x, hung[i].x, 1e-3f) << i;
    EXPECT_NEAR(home.y, hung[i].y, 1e-3f) << i;
    EXPECT_NEAR(home.width, hung[i].width, 1e-3f) << i;
    EXPECT_NEAR(home.height, hung[i].height, 1e-3f) << i;
  }
  // Hung again, each square's anchors stay inside its new parent, as drawing needs them to.
  Board().TutorialStep0();
  for (Cell* square : Board().cells) {
    EXPECT_TRUE(square->node().IsDescendantOf(&Row(square->coord.y).node()));
    const RectTransform& r = square->rect();
    for (float a : {r.anchorMin->x, r.anchorMin->y, r.anchorMax->x, r.anchorMax->y}) {
      EXPECT_GE(a, -1e-4f);
      EXPECT_LE(a, 1.0f + 1e-4f);
    }
  }
}

TEST_F(GuidedPuzzle, ALessonsRowComesInATextChangeLaterDroppingFromAbove) {
  LaunchFresh();
  PlayTo(3);
  Script("tapcell 1 0\ntapcell 2 0\ntapcell 3 0\ntapcell 4 0");
  ASSERT_EQ(Step(), 4);
  Script("wait 0.25");
  EXPECT_FALSE(Row(1).node().activeSelf());
  Script("wait 0.1");
  EXPECT_TRUE(Row(1).node().activeSelf());
  EXPECT_GT(Row(1).rect().anchoredPosition->y, 0.0f);
  EXPECT_EQ(Step(), 5) << "the game's own paint of row 1 counts as the change step 4 waits for";
  Script("wait 0.6");
  EXPECT_EQ(Row(1).rect().anchoredPosition, (Vec2{0.0f, 0.0f}));
}

TEST_F(GuidedPuzzle, TheDialogGrowsForTheFourLineTextBeforeItShows) {
  LaunchFresh();
  PlayTo(6);
  const RectTransform& dialog = *Tutorial().DialogBackground;
  EXPECT_EQ(dialog.sizeDelta, TutorialController::kDialog);
  Script("tapcell 2 1\ntapcell 4 1\nframes 6");
  ASSERT_EQ(Step(), 7);
  EXPECT_GT(dialog.sizeDelta->y, TutorialController::kDialog.y);
  EXPECT_EQ(Tutorial().TextTutorial->text, TutorialController::tuto02);
  Script("wait 0.3");
  EXPECT_EQ(dialog.sizeDelta, TutorialController::kTallDialog);
  EXPECT_EQ(Tutorial().TextTutorial->text, TutorialController::tuto03);
  PlayTo(8);
  Script("wait 0.4");
  EXPECT_EQ(dialog.sizeDelta, TutorialController::kDialog);
  EXPECT_EQ(Tutorial().TextTutorial->text, TutorialController::tuto04);
}

TEST_F(GuidedPuzzle, StartingAHandLoopStopsTheOneThatRuns) {
  LaunchFresh();
  PlayTo(1);
  Script("wait 0.5");
  const TweenPtr toggleLoop = Tutorial().SequenceHand;
  ASSERT_TRUE(toggleLoop && toggleLoop->IsActive());
  PlayTo(2);
  EXPECT_FALSE(toggleLoop->IsActive());
  Script("wait 0.5");
  ASSERT_TRUE(Tutorial().HandLoopRuns());
  EXPECT_NE(Tutorial().SequenceHand, toggleLoop);
  EXPECT_EQ(Tutorial().Hand->anchoredPosition->y, Tutorial().V2Row1Start.y) << "the hand strokes along row 0";
}

// The dialog's entrance ends with the hand over the switch; a player who switched before that
// gets the row stroke only.
TEST_F(GuidedPuzzle, AQuickSwitchKeepsTheToggleHandFromComingBack) {
  LaunchFresh();
  Script("press TutorialController.OnTapToStart\nwait 0.35");
  ASSERT_EQ(Step(), 1);
  PlayTo(2);
  Script("wait 1");
  ASSERT_TRUE(Tutorial().HandLoopRuns());
  EXPECT_EQ(Tutorial().Hand->anchoredPosition->y, Tutorial().V2Row1Start.y);
}

TEST_F(GuidedPuzzle, TheLastRowComesInThenTheColumnsRiseIntoPlace) {
  LaunchFresh();
  PlayTo(9);
  EXPECT_FALSE(Row(4).node().activeSelf());
  Script("wait 0.35");
  EXPECT_TRUE(Row(4).node().activeSelf());
  for (int x = 0; x < 5; ++x) {
    EXPECT_TRUE(Column(x).node().activeSelf());
    EXPECT_LT(Column(x).rect().anchoredPosition->y, 0.0f) << x;
  }
  Script("wait 0.5");
  for (int x = 0; x < 5; ++x) EXPECT_EQ(Column(x).rect().anchoredPosition, (Vec2{0.0f, 0.0f})) << x;
}

// Skipping while the first row is on its way: the row never arrives afterwards.
TEST_F(GuidedPuzzle, SkippingAReplayLeavesTheBoardWholeAndTheTutorialDone) {
  LaunchFresh("setpref finishTut 1\n");
  Script("press CurrencyOverlay.OnBackClicked\nwait 1\npress StateSetting.OnTutorialClicked\nwait 2");
  ASSERT_EQ(Step(), 0);
  ASSERT_TRUE(Tutorial().Skip->node().activeSelf());
  Script("press TutorialController.OnTapToStart\nframes 3\npress TutorialController.OnSkipClicked\nwait 2");
  EXPECT_EQ(Step(), 0);
  EXPECT_FALSE(Tutorial().MyCanvas->enabled());
  EXPECT_FALSE(Tutorial().HandLoopRuns());
  for (CellBlock* line : Board().columns) EXPECT_TRUE(line->node().activeSelf()) << line->ToString();
  for (Cell* square : Board().cells) EXPECT_EQ(square->node().parent(), &SquareContainer());
  EXPECT_EQ(runner->Snapshot()["prefs"]["finishTut"], 1);
  EXPECT_EQ(runner->Snapshot()["screen"], "PACKSELECTION");
}

// Skipped at any moment of the first row's drop, the replay leaves the squares where a board of
// that size has them: the next level of the same size looks as it does without the replay.
TEST_F(GuidedPuzzle, SkippingAReplayMidDropLeavesLaterBoardsLaidOutAsFreshOnes) {
  const auto squaresOfNextLevel = [this] {
    Script("level garden 0\nwait 1");
    std::vector<Rect> rects;
    for (Cell* square : Board().cells) rects.push_back(square->rect().WorldRect());
    return rects;
  };
  LaunchFresh("setpref finishTut 1\n");
  const std::vector<Rect> fresh = squaresOfNextLevel();

  struct Case {
    const char* moment;
    const char* wait;
  };
  const Case cases[] = {{"before the row", "frames 3"}, {"mid-drop", "wait 0.55"}, {"landed", "wait 1.2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    runner.reset();
    app.reset();
    std::filesystem::remove_all(dataDir);
    LaunchFresh("setpref finishTut 1\n");
    Script("press CurrencyOverlay.OnBackClicked\nwait 1\npress StateSetting.OnTutorialClicked\nwait 2");
    Script(std::string("press TutorialController.OnTapToStart\n") + c.wait + "\npress TutorialController.OnSkipClicked\nwait 1");
    const std::vector<Rect> later = squaresOfNextLevel();
    ASSERT_EQ(later.size(), fresh.size());
    for (size_t i = 0; i < fresh.size(); ++i) {
      EXPECT_NEAR(later[i].x, fresh[i].x, 1e-3f) << i;
      EXPECT_NEAR(later[i].y, fresh[i].y, 1e-3f) << i;
      EXPECT_NEAR(later[i].height, fresh[i].height, 1e-3f) << i;
    }
  }
}

TEST_F(GuidedPuzzle, AnUnfinishedTutorialStartsOverOnTheNextLaunch) {
  LaunchFresh();
  PlayTo(5);
  runner.reset();
  app.reset();
  backend.reset();
  Launch();
  Script("wait 4");
  EXPECT_EQ(Step(), 0);
  EXPECT_TRUE(Tutorial().MyCanvas->enabled());
  EXPECT_FALSE(runner->Snapshot()["prefs"].contains("finishTut"));
  for (CellBlock* line : Board().columns) EXPECT_FALSE(line->node().activeSelf());
  for (Cell* square : Board().cells) EXPECT_EQ(square->status, CellStatus::Unchecked);
}

// Desktop play crosses with the right button or a key, and toggles hints with a key; the
// tutorial teaches the pen switch and offers no hints, so neither works there.
TEST_F(GuidedPuzzle, DesktopShortcutsKeepToTheLessonsPen) {
  LaunchFresh();
  PlayTo(5);
  GameController& controller = *GameController::instance();
  controller.CrossNextGesture();
  Script("tapcell 3 1");
  EXPECT_EQ(Board().GetCell(3, 1)->status, CellStatus::Unchecked);
  EXPECT_EQ(Step(), 5);
  controller.ToggleHint();
  EXPECT_FALSE(controller.IsHintMode());
}

}  // namespace
}  // namespace tp::testing
