// The two pop-ups that end an attempt gone wrong: out of lives in live mode, no solution in
// classic mode.
#include <gtest/gtest.h>

#include "play/game_controller.h"
#include "play/state_game.h"
#include "platform/input.h"
#include "screens/state_manager.h"
#include "screens/state_out_of_heart.h"
#include "tests/play/play_fixture.h"

namespace tp::testing {
namespace {

// Column 0 and row 0 hold two solid squares each; (2, 2) stands alone. Four solid squares.
const std::vector<std::string> kCorner = {"##.", "#..", "..#"};

class OutOfPopups : public PlayFixture {
 protected:
  nlohmann::json TakeSounds() {
    nlohmann::json sounds = runner->Snapshot()["sounds"];
    backend->ClearRecord();
    return sounds;
  }
  static bool Played(const nlohmann::json& sounds, const std::string& clip) {
    return std::find(sounds.begin(), sounds.end(), clip) != sounds.end();
  }

  // Three wrong squares in live mode, each after the flash of the one before.
  void LoseEveryLife() {
    Script("tapcell 0 2\nwait 1.4\ntapcell 1 2\nwait 1.4\ntapcell 2 1\nwait 1.4");
    ASSERT_EQ(Popups(), nlohmann::json::array({"OUTOFHEART"}));
    Script("wait 0.5");
  }

  // Classic mode: one right square and three wrong ones fill the painting limit of four.
  void PaintThreeWrong() {
    Script("tapcell 0 0\ntapcell 2 0\ntapcell 1 1\ntapcell 0 2\nwait 0.5");
    ASSERT_EQ(Popups(), nlohmann::json::array({"OUTOFMOVE"}));
  }

  StateOutOfHeart& OutOfHeart() {
    return *dynamic_cast<StateOutOfHeart*>(StateManager::instance()->FindPopupByName("OUTOFHEART"));
  }
};

TEST_F(OutOfPopups, AVideoThatEarnsItsRewardGivesOneLifeAndTheAttemptGoesOn) {
  LaunchPack({kCorner});
  backend->ClearRecord();
  LoseEveryLife();
  EXPECT_TRUE(Played(TakeSounds(), "Out of live. Countdown - Drummelow"));

  // No video can be ready yet: the button cannot be used, and asking anyway changes nothing.
  EXPECT_FALSE(OutOfHeart().freeHeart->IsInteractable());
  OutOfHeart().OnFreeHeartClicked();
  StateOutOfHeart::OnFreeHeartVideoClosed(false);
  Script("wait 0.5");
  EXPECT_EQ(Popups(), nlohmann::json::array({"OUTOFHEART"}));
  EXPECT_EQ(Level()["lives"], 0);

  // The facade has no test video, so its answer is given the way it would arrive.
  TakeSounds();
  StateOutOfHeart::OnFreeHeartVideoClosed(true);
  EXPECT_EQ(Level()["lives"], 1);
  Script("wait 0.2");
  EXPECT_FALSE(Played(TakeSounds(), "Out of Live. Notification Sound 9")) << "the chime waits 0.3 s";
  Script("wait 0.3");
  EXPECT_TRUE(Played(TakeSounds(), "Out of Live. Notification Sound 9"));
  EXPECT_EQ(Popups(), nlohmann::json::array());

  Script("tapcell 0 0");
  EXPECT_EQ(Cells().substr(0, 1), "O") << "the board takes moves again";
  EXPECT_EQ(Level()["lives"], 1);
}

TEST_F(OutOfPopups, AFreeLifeKeepsEveryHeartOfTheRowInSightWhileItsHeartPopsIn) {
  LaunchPack({kCorner});
  LoseEveryLife();
  StateOutOfHeart::OnFreeHeartVideoClosed(true);
  const StateGame& screen = *GameController::instance()->stateGame;
  for (int frame = 0; frame < 60; ++frame) {
    for (size_t i = 0; i < 3; ++i)
      ASSERT_GT(screen.HeartBackgrounds[i]->color.a + screen.Hearts[i]->color.a, 0.0f)
          << "heart " << i << " is a gap at frame " << frame;
    Script("frames 1");
  }
  EXPECT_FLOAT_EQ(screen.Hearts[0]->color.a, 1.0f);
  EXPECT_FLOAT_EQ(screen.HeartBackgrounds[0]->color.a, 0.0f) << "the popped heart covers its slot";
  EXPECT_FLOAT_EQ(screen.HeartBackgrounds[1]->color.a, 1.0f);
}

TEST_F(OutOfPopups, RestartStartsTheLevelAfreshInTheModeNowStored) {
  LaunchPack({kCorner});
  Script("tapcell 0 0");
  LoseEveryLife();
  Script("setpref liveMode 0\npress StateOutOfHeart.OnRestartClicked\nwait 0.5");
  EXPECT_EQ(Popups(), nlohmann::json::array());
  EXPECT_EQ(Cells(), "?????????");
  EXPECT_EQ(Level()["lives"], 3);
  EXPECT_EQ(Level()["mode"], "classic");
}

TEST_F(OutOfPopups, NoSolutionCountsTheWrongSquaresAndConfirmingRestartsInLiveModeWithAutoFill) {
  LaunchPack({kCorner}, "setpref liveMode 0\nsetpref autoFill 0\n");
  backend->ClearRecord();
  PaintThreeWrong();
  EXPECT_TRUE(Played(TakeSounds(), "Mistake Count"));
  EXPECT_EQ(runner->Snapshot()["outOfMove"]["text"], "Mistake Count: 3");

  Script("press StateOutOfMove.OnOkClicked\nwait 0.5");
  const nlohmann::json snapshot = runner->Snapshot();
  EXPECT_EQ(snapshot["popups"], nlohmann::json::array());
  EXPECT_FALSE(snapshot.contains("outOfMove"));
  EXPECT_EQ(snapshot["prefs"]["liveMode"], 1);
  EXPECT_EQ(snapshot["prefs"]["autoFill"], 1);
  EXPECT_EQ(snapshot["level"]["mode"], "live");
  EXPECT_EQ(snapshot["level"]["lives"], 3);
  EXPECT_EQ(snapshot["board"]["cells"], "?????????");
}

TEST_F(OutOfPopups, KeepLookingLeavesTheBoardAndTheModeSettingsAsTheyWere) {
  LaunchPack({kCorner}, "setpref liveMode 0\nsetpref autoFill 0\n");
  PaintThreeWrong();
  const std::string board = Cells();
  Script("press StateOutOfMove.OnNothankClicked\nwait 0.5");
  const nlohmann::json snapshot = runner->Snapshot();
  EXPECT_EQ(snapshot["popups"], nlohmann::json::array());
  EXPECT_EQ(snapshot["prefs"]["liveMode"], 0);
  EXPECT_EQ(snapshot["prefs"]["autoFill"], 0);
  EXPECT_EQ(snapshot["level"]["mode"], "classic");
  EXPECT_EQ(snapshot["board"]["cells"], board);
}

}  // namespace
}  // namespace tp::testing
