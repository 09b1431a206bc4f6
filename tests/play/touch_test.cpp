// Touch gestures on the board: what a gesture writes, the axis lock, skipped squares, erasing,
// the classic painting limit and hint touches.
#include <gtest/gtest.h>

#include "platform/input.h"
#include "play/game_controller.h"
#include "play/state_game.h"
#include "progress/game_data.h"
#include "screens/state_out_of_move.h"
#include "tests/play/play_fixture.h"

namespace tp::testing {
namespace {

// Row 0 is solid, row 1 has one solid square at its left end: 11 solid squares.
const std::vector<std::string> kTwoRows = {"##########", "#........."};

class Touch : public PlayFixture {
 protected:
  std::string Row(int y) { return Cells().substr(static_cast<size_t>(y) * 10, 10); }
};

TEST_F(Touch, AFastMoveAlongTheRowEntersTheSkippedSquaresInOrder) {
  LaunchPack({kTwoRows});
  std::vector<int> order;
  for (int x = 0; x < 10; ++x) Square(x, 0).onUpdated.push_back([&order](Cell& c) { order.push_back(c.coord.x); });
  Down(2, 0);
  Move(7, 0);
  Up(7, 0);
  EXPECT_EQ(Row(0), "??OOOOOO??");
  EXPECT_EQ(order, (std::vector<int>{2, 3, 4, 5, 6, 7}));
}

// A stroke that leaves the board over any edge paints every square it passed up to that edge,
// however fast it went; coming back onto the board goes on with the same stroke.
TEST_F(Touch, AStrokeThatLeavesTheBoardPaintsEverySquareUpToTheEdge) {
  struct Case {
    const char* edge;
    Vec2i start, inward;  // inward: the step from the edge square back into the board
    Vec2i edgeSquare;
    const char* cells;
  };
  const Case cases[] = {
      {"top", {2, 3}, {0, 1}, {2, 0}, "??O??" "??O??" "??O??" "??O??" "?????"},
      {"bottom", {2, 1}, {0, -1}, {2, 4}, "?????" "??O??" "??O??" "??O??" "??O??"},
      {"left", {3, 2}, {1, 0}, {0, 2}, "?????" "?????" "OOOO?" "?????" "?????"},
      {"right", {1, 2}, {-1, 0}, {4, 2}, "?????" "?????" "?OOOO" "?????" "?????"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edge);
    runner.reset();
    app.reset();
    std::filesystem::remove_all(dataDir);  // no saved attempt of the case before
    LaunchPack({{"#####", "#####", "#####", "#####", "#####"}}, "setpref autoFill 0\n");
    const Vec2 edge = Centre(c.edgeSquare.x, c.edgeSquare.y);
    const Vec2 beyond = edge + (edge - Centre(c.edgeSquare.x + c.inward.x, c.edgeSquare.y + c.inward.y)) * 2.0f;
    Down(c.start.x, c.start.y);
    Input::PointerMove(beyond);  // one frame from the start square to past the edge
    Script("frames 1");
    EXPECT_EQ(Cells(), c.cells);
    Input::PointerUp(beyond);
    Script("frames 1");
  }
}

// Out over the top and back onto the first row: every square of the way is painted, and the
// way back is a move like any other (the finger was one beyond the edge, not on the first row).
TEST_F(Touch, AStrokeComingBackOverTheTopEdgeGoesOn) {
  LaunchPack({{"#####", "#####", "#####", "#####", "#####"}}, "setpref autoFill 0\n");
  Down(2, 3);
  Input::PointerMove(Centre(2, 0) + (Centre(2, 0) - Centre(2, 1)) * 2.0f);
  Script("frames 1");
  Move(2, 0);
  Move(2, 4);
  Up(2, 4);
  EXPECT_EQ(Cells(), "??O??" "??O??" "??O??" "??O??" "??O??");
}

// Auto-fill is off where a test reads a row that solved columns would otherwise cross.
TEST_F(Touch, ADiagonalMoveWritesNothingUntilTheFingerIsBackOnTheLineWhichThenLocks) {
  LaunchPack({kTwoRows}, "setpref autoFill 0\n");
  Down(2, 0);
  Move(3, 1);  // off the start row and column
  EXPECT_EQ(Cells(), "??O???????" "??????????");
  Move(4, 0);  // back on the row: written, and the gesture locks to it
  Move(5, 1);  // the lock keeps the finger on row 0
  Up(5, 1);
  EXPECT_EQ(Cells(), "??O?OO????" "??????????");
}

TEST_F(Touch, ALiveGesturePaintsAroundAPaintedSquareAndTheRightButtonCrossesWithoutMovingThePen) {
  LaunchPack({kTwoRows}, "setpref autoFill 0\n");
  Script("tapcell 5 0\ndragcells 3 0 7 0");
  EXPECT_EQ(Row(0), "???OOOOO??");
  Down(4, 1, PointerButton::Right);
  Move(6, 1);
  Up(6, 1);
  EXPECT_EQ(Row(1), "????xxx???");
  EXPECT_EQ(Level()["pen"], "paint");
}

TEST_F(Touch, AClassicGestureThatStartsOnThePenStatusErasesOnlyThatStatusAndNeverHints) {
  LaunchPack({kTwoRows}, "setpref liveMode 0\n");
  Script("dragcells 0 0 4 0\npress StateGame.OnPenModeClicked\ntapcell 6 0\npress StateGame.OnPenModeClicked");
  ASSERT_EQ(Row(0), "OOOOO?x???");
  Script("dragcells 1 0 7 0");
  EXPECT_EQ(Row(0), "O?????x???") << "painted squares cleared; crossed and undecided ones stay";

  // A gesture from a hint square erases, but only squares with its status, and hints never.
  Script("press GameController.ToggleHint\ntapcell 2 0\npress GameController.ToggleHint\ntapcell 3 0");
  ASSERT_EQ(Row(0), "O?1O??x???");
  Script("dragcells 2 0 4 0");
  EXPECT_EQ(Row(0), "O?1O??x???");
}

TEST_F(Touch, ClassicPaintingStopsAtTheSolidCountAndAWrongFullBoardOpensTheNoSolutionPopup) {
  LaunchPack({kTwoRows}, "setpref liveMode 0\n");
  Script("dragcells 0 0 9 0");
  EXPECT_EQ(Popups(), nlohmann::json::array());
  Script("tapcell 1 1");  // wrong: the eleventh painted square
  EXPECT_EQ(Level()["counter"], "11/11<color=#f65c5c>(!)</color>");
  EXPECT_EQ(Popups(), nlohmann::json::array({"OUTOFMOVE"}));
  EXPECT_EQ(StateOutOfMove::MistakeCountValue, 1);

  ClosePopup();
  Script("tapcell 2 1\ndragcells 3 1 5 1");
  EXPECT_EQ(Row(1), "?O????????") << "the paint pen writes nothing more";
  Script("press StateGame.OnPenModeClicked\ntapcell 2 1");
  EXPECT_EQ(Row(1), "?Ox???????") << "the cross pen still works";
}

TEST_F(Touch, HintTouchesRevealForCoinsAndOnlyOnUndecidedSquares) {
  LaunchPack({kTwoRows}, "setpref autoFill 0\n");
  Script("tapcell 3 0\npress GameController.ToggleHint\ntapcell 3 0");
  EXPECT_EQ(GameData1::GetGem(), 100) << "a decided square costs nothing";
  Script("tapcell 0 0\ntapcell 5 1");
  EXPECT_EQ(Cells(), "1??O??????" "??????????") << "the first reveal took the 100 coins";
  EXPECT_EQ(GameData1::GetGem(), 0);
  EXPECT_EQ(Level()["hint"], true) << "hint mode stays on";
  EXPECT_EQ(Popups(), nlohmann::json::array({"OUTOFGOLD"}));

  // The pen button leaves hint mode for the paint pen, even when the paint pen was chosen.
  ClosePopup();
  Script("press StateGame.OnPenModeClicked");
  EXPECT_EQ(Level()["hint"], false);
  EXPECT_EQ(Level()["pen"], "paint");
  EXPECT_TRUE(Controller().stateGame->switchPoint->node().activeSelf()) << "the knob shows again";
}

TEST_F(Touch, ClassicUndoTakesBackOneGestureAtATimeAndKeepsTenSteps) {
  LaunchPack({kTwoRows}, "setpref liveMode 0\nsetpref diamond 500\n");
  Script("dragcells 0 0 4 0\npress GameController.OnClickUndo");
  EXPECT_EQ(Cells(), std::string(20, '?')) << "a five-square gesture is one step";

  for (int x = 0; x < 10; ++x) Script("tapcell " + std::to_string(x) + " 0");
  Script("press GameController.ToggleHint\ntapcell 5 1\npress GameController.ToggleHint");  // the eleventh step
  EXPECT_EQ(Level()["undo"], 10);
  EXPECT_EQ(GameData1::GetGem(), 400);
  Script("press GameController.OnClickUndo");
  EXPECT_EQ(Row(1), "??????????") << "undoing a reveal gives back the square";
  EXPECT_EQ(GameData1::GetGem(), 400) << "but not the coins";
  for (int i = 0; i < 9; ++i) Script("press GameController.OnClickUndo");
  EXPECT_EQ(Row(0), "O?????????") << "the first gesture's step was dropped";
  EXPECT_EQ(Level()["undo"], 0);
}

}  // namespace
}  // namespace tp::testing
