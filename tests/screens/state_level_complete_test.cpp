// The level complete screen: what each kind of solve earns, the ways back to pack selection, the
// picture lifted off the board and the share button's late arrival.
#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/rect_transform.h"
#include "platform/ui.h"
#include "play/game_controller.h"
#include "progress/pack_data.h"
#include "screens/state_level_complete.h"
#include "screens/state_manager.h"
#include "tests/play/play_fixture.h"

namespace tp::testing {
namespace {

// The whole entrance: the picture's fade and lift, the frame, the star's pause, the panel's rise.
constexpr const char* kThroughEntrance = "wait 3.4";

// Complete reads a part of the snapshot that disappears when the screen is left. Screen finds the
// object by name and still works after that, which the first test uses to check that the canvas is
// off.
class LevelComplete : public PlayFixture {
 protected:
  StateLevelComplete& Screen() {
    return *dynamic_cast<StateLevelComplete*>(StateManager::instance()->FindStateByName("COMPLETE"));
  }
  std::string CurrentScreen() { return runner->Snapshot()["screen"]; }
  nlohmann::json Complete() { return runner->Snapshot()["complete"]; }

  // Paints the one square of a 1 × 1 level and waits for the board's reveal to hand over.
  void SolveTheSquare() {
    // The tap completes the level at once; the 1.05 s are for the board's reveal. The assertion
    // stops a test here if the screen never came.
    Script("tapcell 0 0\nwait 1.05");
    ASSERT_EQ(CurrentScreen(), "COMPLETE");
  }

  static bool Contains(const nlohmann::json& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
  }
};

// Follows a first solve to its end: the level is counted on arrival, the star flies during the
// entrance, and the 20 coins come with the claim.
TEST_F(LevelComplete, AFirstSolveOfAPacksLastLevelFliesTheStarAndNoThanksPaysTwentyThenLeaves) {
  LaunchPack({{"#"}});  // its only level is also its last
  SolveTheSquare();
  EXPECT_EQ(Complete(), (nlohmann::json{{"variant", "reward"}, {"prize", "20"}, {"name", "Level"}}));
  EXPECT_EQ(runner->Snapshot()["prefs"]["testlevel"], 1);

  Script(kThroughEntrance);
  const nlohmann::json snapshot = runner->Snapshot();
  EXPECT_TRUE(Contains(snapshot["sounds"], "Achievement_Star2"));
  EXPECT_TRUE(Contains(snapshot["haptics"], "light"));
  EXPECT_FALSE(Screen().IMovingStar->node().activeSelf()) << "the star is hidden once it has landed";

  // The coins go from 100 to 120 while the screen stays, shielded, for the flight. The checks at
  // 1.3 s and 1.6 s bracket the moment it leaves.
  Script("press StateLevelComplete.OnNoThanksClicked\nwait 1.3");
  EXPECT_EQ(runner->Snapshot()["coins"], 120) << "stored at once, before the coins fly";
  EXPECT_EQ(CurrentScreen(), "COMPLETE");
  EXPECT_TRUE(StateManager::instance()->IsShieldOn());
  Script("wait 0.3");
  EXPECT_EQ(CurrentScreen(), "PACKSELECTION");
  EXPECT_FALSE(runner->Snapshot().contains("complete"));
  EXPECT_FALSE(Screen().Canvas()->enabled());
  EXPECT_FALSE(Controller().ConfettiRain->node().activeSelf());
}

TEST_F(LevelComplete, AReplayInAFinishedPackEarnsNothingAndContinuesAtOnce) {
  LaunchPack({{"#"}});
  // Marks the pack as finished before the solve, which turns the same level into a replay without
  // reward.
  Script("setpref testfinished 1");
  SolveTheSquare();
  EXPECT_EQ(Complete()["variant"], "noreward");
  EXPECT_FALSE(Screen().RewardPart->activeSelf());
  Script(kThroughEntrance);
  EXPECT_FALSE(Contains(runner->Snapshot()["sounds"], "Achievement_Star2"));
  EXPECT_FALSE(Screen().IMovingStar->node().activeSelf());

  // No wait follows: with no coins to fly, the next screen must be current straight after the
  // press.
  Script("press StateLevelComplete.OnNextClicked");
  EXPECT_EQ(CurrentScreen(), "PACKSELECTION");
  EXPECT_EQ(runner->Snapshot()["coins"], 100);
}

TEST_F(LevelComplete, TheGuidedPuzzleEarnsNothingAndItsPanelStartsLower) {
  LaunchPack({{"#"}});
  // A null pack with the last argument true loads the guided puzzle in place of the pack's level.
  Controller().LoadNewPicture(nullptr, 0, true);
  Script("key F\nwait 1.05");  // the developer key finishes the picture as solved
  ASSERT_EQ(CurrentScreen(), "COMPLETE");
  EXPECT_EQ(Complete()["variant"], "tutorial");
  // The prize text reads 20 here too, though nothing is paid. The variant tells whether there is a
  // reward, not this label.
  EXPECT_EQ(Complete()["prize"], "20");
  EXPECT_FALSE(Complete()["name"].get<std::string>().empty());
  StateLevelComplete& screen = Screen();
  // Read before the entrance has run: the panel waits 100 units below its usual start, yet must
  // end at the same place as after any other solve.
  EXPECT_EQ(screen.MovePart1->anchoredPosition, (screen.movePart1Pos1 + Vec2{0, -100}));

  Script(kThroughEntrance);
  EXPECT_FALSE(Contains(runner->Snapshot()["sounds"], "Achievement_Star2"));
  EXPECT_EQ(screen.MovePart1->anchoredPosition, screen.movePart1Pos2);
  Script("press StateLevelComplete.OnNextClicked");
  EXPECT_EQ(CurrentScreen(), "PACKSELECTION");
  EXPECT_EQ(runner->Snapshot()["coins"], 100);
}

// Covers the three states of the video button in turn: no video ready, a video closed early, and
// one watched to its end. The last pays 100 in place of the 20, so the total goes from 100 to 200.
TEST_F(LevelComplete, AnEarnedVideoCountsThePrizeUpToAHundredInsteadOfTwenty) {
  LaunchPack({{"#"}});
  SolveTheSquare();
  Script(kThroughEntrance);
  const Button& reward = *Screen().Reward;
  EXPECT_FALSE(reward.IsInteractable()) << "no video is ready";
  Script("ads load\nframes 2");
  EXPECT_TRUE(reward.IsInteractable());

  // A video closed before its end earns nothing: the screen stays as it was.
  Script("press StateLevelComplete.OnMultipleRewardClicked\nframes 2\nads close\nwait 2");
  EXPECT_EQ(CurrentScreen(), "COMPLETE");
  EXPECT_EQ(Complete()["prize"], "20");
  EXPECT_EQ(runner->Snapshot()["coins"], 100);
  EXPECT_FALSE(StateManager::instance()->IsShieldOn());

  Script("ads load\nframes 2\npress StateLevelComplete.OnMultipleRewardClicked\nframes 2");
  // Cleared after the press, so the sound checked below belongs to the count and not to anything
  // before it.
  backend->ClearRecord();
  Script("ads watch\nframes 1\nwait 0.15");  // watched to its end and closed: the reward arrives
  // Caught in the middle of the count. std::stoi throws when the label does not begin with a
  // number, which would fail the test as well.
  const int shown = std::stoi(Complete()["prize"].get<std::string>());
  EXPECT_GT(shown, 20);
  EXPECT_LT(shown, 100);
  EXPECT_EQ(runner->Snapshot()["coins"], 200) << "the prize is stored as it is earned, before the count ends";
  EXPECT_EQ(runner->Snapshot()["coinsShown"], "100") << "the counter follows the count";
  Script("wait 0.2");
  EXPECT_EQ(Complete()["prize"], "100");
  const nlohmann::json snapshot = runner->Snapshot();
  EXPECT_EQ(snapshot["coins"], 200);
  EXPECT_TRUE(Contains(snapshot["sounds"], "Claim x5. Matching 5"));
  // Together with the waits above this makes about 1.65 s since the reward, with the screen still
  // up; 0.2 s more and it must have left.
  Script("wait 1.3");
  EXPECT_EQ(CurrentScreen(), "COMPLETE");
  Script("wait 0.2");
  EXPECT_EQ(CurrentScreen(), "PACKSELECTION");
  EXPECT_EQ(runner->Snapshot()["coins"], 200);
}

TEST_F(LevelComplete, ThePictureCoversTheBoardThenTakesTheBoardsShapeOnTheCard) {
  LaunchPack({std::vector<std::string>(10, std::string(15, '#'))});  // 15 wide, 10 high
  // Each row is painted by a drag of its own, row 0 here and rows 1 to 9 in the loop. The last
  // drag completes the level.
  Script("dragcells 0 0 14 0");
  for (int y = 1; y < 10; ++y) Script("dragcells 0 " + std::to_string(y) + " 14 " + std::to_string(y));
  Script("wait 1.05");
  ASSERT_EQ(CurrentScreen(), "COMPLETE");

  StateLevelComplete& screen = Screen();
  // Both are compared as world rectangles, so the two nodes' different anchors and parents do not
  // matter.
  const Rect board = screen.Grid->WorldRect();
  const Rect picture = screen.PreviewIamgeRectTransform->WorldRect();
  for (auto [a, b] : {std::pair{picture.x, board.x}, {picture.y, board.y}, {picture.width, board.width},
                      {picture.height, board.height}})
    EXPECT_NEAR(a, b, 0.01f);
  EXPECT_EQ(screen.Preview->texture, Controller().packData->levels[0].result);

  Script(kThroughEntrance);
  const Vec2 designed = screen.PreviewImageSizeDelta;
  EXPECT_NEAR(screen.PreviewIamgeRectTransform->sizeDelta->x, designed.x, 0.01f);
  // The wide side keeps the designed width and the height becomes 10/15 of the designed one. The
  // product is taken in floating point first, so the division does not cut the ratio to zero.
  EXPECT_NEAR(screen.PreviewIamgeRectTransform->sizeDelta->y, designed.y * 10 / 15, 0.01f);
  EXPECT_EQ(screen.PreviewIamgeRectTransform->anchoredPosition, (Vec2{0, 0}));
}

// The longer side of the board gets the full designed length and the other shrinks in proportion:
// 20 × 10 in 300 × 300 gives 300 by 300 · 10 / 20 = 150.
TEST(LevelCompleteSize, TheCardsPictureKeepsTheBoardsShapeInsideTheDesignedSize) {
  struct Case {
    Vec2i squares;
    Vec2 size;
  };
  for (const Case& c : {Case{{20, 10}, {300, 150}}, Case{{10, 20}, {150, 300}}, Case{{5, 5}, {300, 300}},
                        Case{{15, 10}, {300, 200}}}) {
    const Vec2 size = StateLevelComplete::SizeDeltaTo({300, 300}, c.squares);
    EXPECT_FLOAT_EQ(size.x, c.size.x) << c.squares.x << " x " << c.squares.y;
    EXPECT_FLOAT_EQ(size.y, c.size.y) << c.squares.x << " x " << c.squares.y;
  }
}

// The ends are compared exactly, because there one point has weight 1 and the others 0. Half way
// the weights are 1/4, 1/2 and 1/4, so the height is -75 - 50 + 167.5 = 42.5.
TEST(LevelCompleteStar, TheFlightRunsOnAQuadraticCurveFromStartToEnd) {
  const Vec2 p0{0, -300}, p1{-300, -100}, p2{-62.3f, 670};
  EXPECT_EQ(StateLevelComplete::CalculateQuadraticBezierPoint(0, p0, p1, p2), p0);
  EXPECT_EQ(StateLevelComplete::CalculateQuadraticBezierPoint(1, p0, p1, p2), p2);
  const Vec2 half = StateLevelComplete::CalculateQuadraticBezierPoint(0.5f, p0, p1, p2);
  EXPECT_FLOAT_EQ(half.x, 0.25f * p0.x + 0.5f * p1.x + 0.25f * p2.x);
  EXPECT_FLOAT_EQ(half.y, 0.25f * p0.y + 0.5f * p1.y + 0.25f * p2.y);
}

// A level counts once, whatever ends it: the developer key ends it as a solve does and, once
// the level has ended, neither the key nor the last line ends it again.
TEST_F(LevelComplete, ALevelCountsOnceWhateverFinishesIt) {
  // Two levels are needed: in a pack of one, a second count would have no further level to go to.
  LaunchPack({{"#"}, {"#"}});
  Script("key F\nframes 1\nkey F\nframes 1\nkey F\nframes 1\nkey F\nframes 1\nkey F\nwait 1.05");
  EXPECT_EQ(runner->Snapshot()["prefs"]["testlevel"], 1);
  EXPECT_EQ(CurrentScreen(), "COMPLETE");

  Script(kThroughEntrance);
  Script("press StateLevelComplete.OnNoThanksClicked\nwait 2\nlevel test -1");
  // Here the last line ends the level and the key comes after it, the reverse of the first half.
  // testlevel must go from 1 to 2 and no further.
  Script("tapcell 0 0\nframes 1\nkey F\nframes 1\nkey F\nwait 1.05");
  EXPECT_EQ(runner->Snapshot()["prefs"]["testlevel"], 2);
  EXPECT_EQ(runner->Snapshot()["coins"], 120) << "the first level paid once, the second not yet";
}

// The level is counted together with the coins its screen owes: a game that ends before the claim
// pays them on its next start, and a claim clears them.
TEST_F(LevelComplete, CoinsOwedByTheScreenSurviveTheGameEndingBeforeTheClaim) {
  // The coins run 100, 120, 140 and stay at 140: the first prize is paid by the next start, the
  // second by the claim, and the last start must add nothing.
  LaunchPack({{"#"}, {"#"}, {"#"}});
  SolveTheSquare();
  nlohmann::json prefs = runner->Snapshot()["prefs"];
  EXPECT_EQ(prefs["testlevel"], 1);
  EXPECT_EQ(prefs["levelprize"], 20);
  EXPECT_EQ(runner->Snapshot()["coins"], 100);

  // Starts the game again over the same store, with levelprize still at 20. Paying it has to reset
  // the entry, or the following start would pay once more.
  Launch();  // the game ended on the level complete screen
  Script("wait 4");
  EXPECT_EQ(runner->Snapshot()["coins"], 120);
  EXPECT_EQ(runner->Snapshot()["prefs"]["levelprize"], 0);

  Script("level test -1\ntapcell 0 0\nwait 1.05");
  Script(kThroughEntrance);
  // Read without a wait: the claim stores the coins and clears the debt together, so no moment is
  // left in which an ending game would pay twice.
  Script("press StateLevelComplete.OnNoThanksClicked");
  EXPECT_EQ(runner->Snapshot()["coins"], 140);
  EXPECT_EQ(runner->Snapshot()["prefs"]["levelprize"], 0);
  Launch();
  Script("wait 4");
  EXPECT_EQ(runner->Snapshot()["coins"], 140) << "a claimed prize is not paid again";
}

// Checks opacity and touch together, at 2.5 s and again at 5.9 s: while the button is invisible it
// must not take taps either.
TEST_F(LevelComplete, TheShareButtonArrivesOnlyAfterTheEntrance) {
  LaunchPack({{"#"}});
  SolveTheSquare();
  const OpacityGroup& share = *Screen().ShareButtonCanvasGroup;
  Script("wait 2.5");
  EXPECT_FALSE(share.blocksRaycasts);
  EXPECT_EQ(share.alpha, 0.0f);
  Script(kThroughEntrance);
  EXPECT_TRUE(share.blocksRaycasts);
  EXPECT_EQ(share.alpha, 1.0f);
  Script("press StateLevelComplete.OnShareClick");
  EXPECT_FALSE(backend->record().clipboard.empty());
}

}  // namespace
}  // namespace tp::testing
