// What follows a square change: line feedback, mistakes and lives, the finish, and the counters.
#include <gtest/gtest.h>

#include "play/game_controller.h"
#include "play/state_game.h"
#include "platform/ui.h"
#include "tests/play/play_fixture.h"

namespace tp::testing {
namespace {

// Column 0 and row 0 hold two solid squares each; (2, 2) stands alone.
const std::vector<std::string> kCorner = {"##.", "#..", "..#"};

class CellRules : public PlayFixture {
 protected:
  nlohmann::json Sounds() {
    nlohmann::json sounds = runner->Snapshot()["sounds"];
    backend->ClearRecord();
    return sounds;
  }
};

TEST_F(CellRules, ASquareThatCompletesItsColumnAndRowPlaysTwoWavesAndOneLineSound) {
  LaunchPack({kCorner});
  Script("tapcell 1 0\ntapcell 0 1\nwait 1");
  Sounds();
  Script("tapcell 0 0");
  EXPECT_EQ(Sounds(), nlohmann::json::array({"Complete Line. Correct 1"}));
  Script("wait 1");
  EXPECT_EQ(Cells(), "OOx" "Oxx" "xx?") << "both waves crossed the rest of their lines";
}

TEST_F(CellRules, CrossingTheLastEmptySquareOfAPaintedRowIsATap) {
  LaunchPack({kCorner}, "setpref autoFill 0\n");
  Script("tapcell 0 1\nwait 1");
  Sounds();
  Script("press StateGame.OnPenModeClicked\ntapcell 1 1");
  EXPECT_EQ(Sounds(), nlohmann::json::array({"Button.Pop", "Tile.Tap 1"}));
}

TEST_F(CellRules, AMistakeCostsALifeFlashesAndRevealsTheSquareAndTheLastOneOpensOutOfLives) {
  LaunchPack({kCorner});
  for (int lives = 2; lives >= 0; --lives) {
    const int x = 2 - lives;  // (0, 2), (1, 2), (2, 1): empty squares
    Script(lives > 0 ? "tapcell " + std::to_string(x) + " 2" : "tapcell 2 1");
    EXPECT_EQ(Level()["lives"], lives);
    EXPECT_EQ(Level()["drawing"], false) << "touches wait for the flash";
    EXPECT_EQ(Popups(), nlohmann::json::array()) << "never during the flash";
    Script("wait 1.4");
    EXPECT_EQ(Level()["drawing"], true);
  }
  EXPECT_EQ(Cells(), "???" "??x" "xx?") << "each wrong square shows its true state";
  EXPECT_EQ(Popups(), nlohmann::json::array({"OUTOFHEART"}));

  ClosePopup();
  Script("tapcell 1 1");
  EXPECT_EQ(Level()["drawing"], false) << "the mistake is taken";
  Script("wait 1.4");
  EXPECT_EQ(Level()["lives"], 0) << "lives stay at 0";
}

// The flash of a wrong paint on an empty square brings in that square's cross before the
// correction crosses it.
TEST_F(CellRules, TheMistakeFlashFadesInTheCrossOfAnEmptySquare) {
  LaunchPack({kCorner});
  Script("tapcell 0 2\nwait 0.5");
  const Image& cross = *Square(0, 2).Cross;
  EXPECT_FLOAT_EQ(cross.color.a, 0.0f) << "not before 0.8 s";
  Script("wait 0.55");
  EXPECT_TRUE(cross.node().activeInHierarchy());
  EXPECT_GT(cross.color.a, 0.2f);
  EXPECT_LT(cross.color.a, 0.9f);
  Script("wait 0.7");
  EXPECT_EQ(Cells(), "???" "???" "x??");
  EXPECT_TRUE(cross.node().activeInHierarchy());
  EXPECT_FLOAT_EQ(cross.color.a, 1.0f);
}

// Classic mode counts a hint square as painted, in the counter and in the painting limit: after
// "Keep looking" a further paint is refused and leaves no undo step.
TEST_F(CellRules, WithAHintTheClassicCounterNeverPassesThePicturesSolidSquares) {
  LaunchPack({kCorner}, "setpref liveMode 0\nsetpref autoFill 0\nsetpref diamond 100\n");
  Script("press GameController.ToggleHint\ntapcell 0 0\npress GameController.ToggleHint");
  Script("tapcell 2 0\ntapcell 1 1\ntapcell 0 2\nwait 0.5");
  ASSERT_EQ(Popups(), nlohmann::json::array({"OUTOFMOVE"}));
  ClosePopup();
  const nlohmann::json before = Level();
  ASSERT_TRUE(before["counter"].get<std::string>().starts_with("4/4")) << before["counter"];

  Script("tapcell 1 0\ndragcells 1 2 2 2\nwait 0.5");
  EXPECT_EQ(Cells(), "1?O" "?O?" "O??");
  EXPECT_EQ(Level()["counter"], before["counter"]);
  EXPECT_EQ(Level()["undo"], before["undo"]) << "gestures that changed nothing";
}

TEST_F(CellRules, TheSolvedPercentAndTheCountersLeaveHintSquaresOut) {
  LaunchPack({kCorner}, "setpref diamond 100\n");
  Script("press GameController.ToggleHint\ntapcell 0 0\npress GameController.ToggleHint\ntapcell 1 0");
  EXPECT_FLOAT_EQ(Controller().GetSolvedPercent(true), 1.0f / 4.0f);
  EXPECT_EQ(Controller().GetAmountOf(CellStatus::MarkedHint), 1);
  EXPECT_EQ(Controller().GetAmountOfWrong(), 0);
}

TEST_F(CellRules, LivesNeverGoAboveThreeAndHintModeStaysOffOnceSolved) {
  LaunchPack({{"#"}});
  GameController& c = Controller();
  struct Case {
    int before, added, after;
  };
  for (const Case& k : {Case{0, 1, 1}, Case{3, 1, 3}, Case{1, 5, 3}}) {
    c.liveBalance = k.before;
    c.AddMoreLives(k.added);
    EXPECT_EQ(c.liveBalance, k.after) << k.before << " + " << k.added;
  }
  Script("tapcell 0 0");
  ASSERT_EQ(Level()["result"], true);
  c.ToggleHint();
  EXPECT_EQ(Level()["hint"], false);
  c.OnClickUndo();  // live mode, and finished: nothing to do
  EXPECT_EQ(Cells(), "O");
}

TEST_F(CellRules, TheGameScreenShowsTheModeAndTheHeartsPopInOneAfterAnother) {
  LaunchPack({kCorner});
  const StateGame& screen = *Controller().stateGame;
  EXPECT_TRUE(screen.HeartMode->node().activeSelf());
  EXPECT_FALSE(screen.ClassicMode->node().activeSelf());
  EXPECT_FALSE(screen.Undo->node().activeSelf());
  Controller().AddMoreLives(3);
  Script("wait 0.6");  // heart 0 pops at 0.5 s, heart 1 at 0.7 s, heart 2 at 0.9 s
  EXPECT_GT(screen.Hearts[0]->color.a, 0.0f);
  EXPECT_EQ(screen.Hearts[1]->color.a, 0.0f);
  Script("wait 0.6");
  for (const Image* heart : screen.Hearts) EXPECT_FLOAT_EQ(heart->color.a, 1.0f);
}

}  // namespace
}  // namespace tp::testing
