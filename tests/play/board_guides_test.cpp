// What helps a player follow the board: the marks of a held stroke (its touched row and column,
// its length) and the lit hint button.
#include <gtest/gtest.h>

#include "play/game_controller.h"
#include "play/state_game.h"
#include "progress/game_data.h"
#include "tests/play/play_fixture.h"

namespace tp::testing {
namespace {

const std::vector<std::string> kSolidRows = {"######", "##.###", "######", "......"};

class BoardGuides : public PlayFixture {
 protected:
  nlohmann::json Board() { return runner->Snapshot()["board"]; }
  Node& Marker(const char* part) { return *app->scene().root().Find("Main/GAME/Safe/BoardFrame/Board/" + std::string(part)); }
  std::string TagText() { return Marker("StrokeLength/Count").Get<Text>()->text; }
};

TEST_F(BoardGuides, AHeldStrokeMarksItsTouchedSquareAndCountsItsSquaresUntilItIsLifted) {
  LaunchPack({kSolidRows});
  EXPECT_EQ(Board()["highlight"], nullptr);
  EXPECT_EQ(Board()["stroke"], 0);

  Down(1, 2);
  EXPECT_EQ(Board()["highlight"], (nlohmann::json{{"column", 1}, {"row", 2}}));
  EXPECT_EQ(Board()["stroke"], 1);
  for (const char* part : {"StrokeColumn", "StrokeRow", "StrokeLength"}) EXPECT_TRUE(Marker(part).activeSelf()) << part;

  Move(4, 2);
  EXPECT_EQ(Board()["highlight"], (nlohmann::json{{"column", 4}, {"row", 2}}));
  EXPECT_EQ(Board()["stroke"], 4);
  EXPECT_EQ(TagText(), "4");
  // Back towards the start the stroke covers fewer squares; off its row the finger still counts
  // along the row it locked to.
  Move(3, 0);
  EXPECT_EQ(Board()["highlight"], (nlohmann::json{{"column", 3}, {"row", 2}}));
  EXPECT_EQ(Board()["stroke"], 3);

  Up(3, 0);
  EXPECT_EQ(Board()["highlight"], nullptr);
  EXPECT_EQ(Board()["stroke"], 0);
  for (const char* part : {"StrokeColumn", "StrokeRow", "StrokeLength"}) EXPECT_FALSE(Marker(part).activeSelf()) << part;
}

TEST_F(BoardGuides, TouchesThatDrawNothingMarkNothing) {
  LaunchPack({kSolidRows});
  // A wrong square in live mode: the mistake stops drawing, and the stroke with it.
  Down(2, 1);
  EXPECT_EQ(Level()["lives"], 2);
  EXPECT_EQ(Board()["highlight"], nullptr);
  Up(2, 1);
  Script("wait 2");
  // In hint mode a touch reveals one square; it is no stroke.
  GameData1::IncreaseGem(500);
  Script("press GameController.ToggleHint");
  Down(2, 0);
  EXPECT_EQ(Level()["hint"], true);
  EXPECT_EQ(Board()["stroke"], 0);
  Up(2, 0);
}

TEST_F(BoardGuides, TheHintButtonIsLitWhileHintModeIsOn) {
  LaunchPack({kSolidRows});
  Node& lit = *app->scene().root().Find("Main/GAME")->GetInChildren<StateGame>(true)->HintLit;
  EXPECT_FALSE(lit.activeInHierarchy());
  Script("press GameController.ToggleHint");
  EXPECT_TRUE(lit.activeInHierarchy());
  Script("press GameController.ToggleHint");
  EXPECT_FALSE(lit.activeInHierarchy());
  // Changing the pen ends hint mode, and the light goes with it.
  Script("press GameController.ToggleHint\npress StateGame.OnPenModeClicked");
  EXPECT_FALSE(lit.activeInHierarchy());
}

}  // namespace
}  // namespace tp::testing
