// The pause and settings pop-up, the compact pause pop-up, and their switches and toggles.
#include <gtest/gtest.h>

#include "platform/frame.h"
#include "platform/input.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "play/game_controller.h"
#include "presentation/button_sound.h"
#include "presentation/button_vibrate.h"
#include "presentation/switch_button.h"
#include "screens/state_manager.h"
#include "screens/state_pause.h"
#include "screens/state_setting.h"
#include "screens/state_small_popup.h"
#include "tests/play/play_fixture.h"

namespace tp::testing {
namespace {

// Column 0 and row 0 hold two solid squares each; (2, 2) stands alone.
const std::vector<std::string> kCorner = {"##.", "#..", "..#"};

// Each state helper takes a fresh snapshot, so a value read before a press never stands for the
// state after it. SettingPopup and Pause dereference the lookup and cast unchecked: call them for
// a pop-up the manager can find under that name and type.
class PauseAndSetting : public PlayFixture {
 protected:
  nlohmann::json Setting() { return runner->Snapshot()["setting"]; }
  nlohmann::json Prefs() { return runner->Snapshot()["prefs"]; }
  StateManager& States() { return *StateManager::instance(); }
  StateSetting& SettingPopup() { return *dynamic_cast<StateSetting*>(States().FindPopupByName("SETTING")); }
  StatePause& Pause() { return *dynamic_cast<StatePause*>(States().FindPopupByName("PAUSE")); }

  // The top bar's context control, as the player opens the pop-up.
  void OpenSetting() { Script("press CurrencyOverlay.OnBackClicked\nwait 0.5"); }
  // Asks the manager for the compact pause directly, where OpenSetting goes through the top bar's
  // control. The half second lets it open before a test presses anything.
  void OpenPause() {
    States().LoadPopup("PAUSE");
    Script("wait 0.5");
  }
  // Changes the screen without the pop-up's Home button, so tests of the settings form do not
  // depend on that handler.
  void GoHome() {
    States().LoadState("PACKSELECTION");
    Script("frames 1");
  }
};

// The same control is pressed twice, first over the game and then over pack selection, and the
// form must follow the screen beneath.
TEST_F(PauseAndSetting, TheFormFollowsTheScreenAndTheSwitchesShowTheStore) {
  LaunchPack({kCorner}, "setpref sound 0\nsetpref autoFill 0\n");
  OpenSetting();
  // The whole object is compared, so an extra or missing switch fails too. The launch script sets
  // neither liveMode nor vibrate; both must read as on here.
  EXPECT_EQ(Setting(), (nlohmann::json{
                           {"form", "pause"},
                           {"switches", {{"liveMode", true}, {"autoFill", false}, {"sound", false}, {"vibrate", true}}},
                       }));
  EXPECT_EQ(SettingPopup().title->text, "PAUSED");

  Script("press StateSetting.OnBackClicked\nwait 0.5");
  EXPECT_FALSE(runner->Snapshot().contains("setting"));
  GoHome();
  // Changed while the pop-up is closed: the second opening has to read the store again, not show
  // the switches left from the first.
  Script("setpref vibrate 0");
  OpenSetting();
  EXPECT_EQ(Setting()["form"], "settings");
  EXPECT_EQ(Setting()["switches"]["vibrate"], false);
  EXPECT_EQ(SettingPopup().title->text, "SETTINGS");
}

// Column 0 painted with auto-fill off completes column 0 and row 1 and leaves their empty squares
// open; switching auto-fill on crosses them at once only from the pause form of a live attempt.
struct AutoFillCase {
  const char* name;
  // Script lines run after "setpref autoFill 0\n"; each must end with its own line break to stay
  // separate from what follows.
  const char* prefs;
  bool fromPackSelection;
  // Expected board after the switch, nine characters row by row: O painted, x crossed, ? open.
  const char* cells;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures;
// without it the struct would appear as raw bytes.
void PrintTo(const AutoFillCase& c, std::ostream* os) { *os << c.name; }

class AutoFillSwitch : public PauseAndSetting, public ::testing::WithParamInterface<AutoFillCase> {};

// The board is checked before the switch, so a cross found afterwards comes from the switch. The
// stored flag must become 1 in all three cases, even in the two where the board stays untouched.
TEST_P(AutoFillSwitch, CrossesCompletedLinesOnlyFromThePauseFormOfALiveAttempt) {
  const AutoFillCase& c = GetParam();
  LaunchPack({kCorner}, std::string("setpref autoFill 0\n") + c.prefs);
  Script("tapcell 0 0\ntapcell 0 1\nwait 1");
  ASSERT_EQ(Cells(), "O??" "O??" "???");
  if (c.fromPackSelection) GoHome();
  OpenSetting();
  Script("press StateSetting.OnAutoFillClicked\nframes 1");
  EXPECT_EQ(Cells(), c.cells);
  EXPECT_EQ(Prefs()["autoFill"], 1);
  EXPECT_EQ(Setting()["switches"]["autoFill"], true);
}

// The names become suffixes of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Forms, AutoFillSwitch,
                         ::testing::Values(AutoFillCase{"PauseLive", "", false, "O??" "Oxx" "x??"},
                                           AutoFillCase{"PauseClassic", "setpref liveMode 0\n", false, "O??" "O??" "???"},
                                           AutoFillCase{"Settings", "", true, "O??" "O??" "???"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows one change of mode through its stages: the store and the switch turn at once, the
// running attempt stays live, and the restart picks up classic.
TEST_F(PauseAndSetting, LiveModeSwitchStoresClassicForTheNextGameAndExplainsAbove) {
  LaunchPack({kCorner});
  OpenSetting();
  Script("press StateSetting.OnLiveModeClicked\nwait 0.5");
  EXPECT_EQ(Popups(), nlohmann::json::array({"SETTING", "SMALLPOPUP"}));
  EXPECT_EQ(StateSmallPopup::data.title, "CHANGE MODE");
  EXPECT_EQ(StateSmallPopup::data.content, "Changes will be applied to the next game");
  EXPECT_EQ(Prefs()["liveMode"], 0);
  EXPECT_EQ(Setting()["switches"]["liveMode"], false);
  EXPECT_EQ(Level()["mode"], "live") << "the attempt keeps its mode";

  // OK must close the card alone; the settings beneath are still needed for the restart that
  // follows.
  Script("press StateSmallPopup.OnOKClicked\nwait 0.5");
  EXPECT_EQ(Popups(), nlohmann::json::array({"SETTING"}));
  Script("press StateSetting.OnRestartClicked\nwait 0.5");
  EXPECT_EQ(Popups(), nlohmann::json::array());
  EXPECT_EQ(Level()["mode"], "classic") << "a restart reads the stored mode";
}

TEST_F(PauseAndSetting, InfoButtonsExplainLiveModeAndAutoFill) {
  struct Case {
    const char* handler;
    const char* title;
    const char* content;
  };
  // The texts are compared word for word, so any change of wording on the cards has to be made
  // here as well.
  const Case cases[] = {
      {"StateSetting.OnLiveModeInfoClicked", "LIVE MODE",
       "Immediately see mistakes in the playing field, get a limited number of lives (3 per game), and complete "
       "the puzzle without mistakes."},
      {"StateSetting.OnAutoFillInfoClicked", "AUTOFILL", "Automatically mark completed row and column with X's"},
  };
  LaunchPack({kCorner});
  OpenSetting();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handler);
    Script(std::string("press ") + c.handler + "\nwait 0.5");
    EXPECT_EQ(Popups(), nlohmann::json::array({"SETTING", "SMALLPOPUP"}));
    EXPECT_EQ(StateSmallPopup::data.title, c.title);
    EXPECT_EQ(StateSmallPopup::data.content, c.content);
    // Closing the card puts the stack back to SETTING alone, which the next pass relies on when it
    // expects exactly two pop-ups.
    Script("press StateSmallPopup.OnOKClicked\nwait 0.5");
  }
}

// Two presses on the haptics switch cover both directions and bring the flag back to 1. Neither
// may give an impact, unlike the compact pause's toggle, which gives a light one when switched on.
TEST_F(PauseAndSetting, SoundAndHapticsSwitchesFlipTheirFlagsAndTheHapticsSwitchGivesNoImpact) {
  LaunchPack({kCorner});
  OpenSetting();
  // Clears what launching and opening recorded, so the empty haptics list speaks for the two
  // presses alone.
  backend->ClearRecord();
  Script("press StateSetting.OnVibrateClicked\nwait 0.6\npress StateSetting.OnVibrateClicked\nwait 0.6");
  EXPECT_EQ(runner->Snapshot()["haptics"], nlohmann::json::array());
  EXPECT_EQ(Prefs()["vibrate"], 1);
  Script("press StateSetting.OnSoundClicked\nwait 0.6");
  EXPECT_EQ(Prefs()["sound"], 0);
  EXPECT_EQ(Setting()["switches"], (nlohmann::json{{"liveMode", true}, {"autoFill", true}, {"sound", false}, {"vibrate", true}}));
}

// Home is pressed on the pause form, and the guided puzzle is then started from the settings form
// that opens over pack selection, so one run covers both ways out.
TEST_F(PauseAndSetting, HomeLeavesForPackSelectionAndTheGuidedPuzzleStartsFromTheSettingsForm) {
  LaunchPack({kCorner});
  OpenSetting();
  Script("press StateSetting.OnHomeClicked\nwait 0.5");
  EXPECT_EQ(runner->Snapshot()["screen"], "PACKSELECTION");
  EXPECT_EQ(Popups(), nlohmann::json::array());

  OpenSetting();
  Script("press StateSetting.OnTutorialClicked\nwait 0.5");
  EXPECT_EQ(runner->Snapshot()["screen"], "GAME");
  EXPECT_EQ(Popups(), nlohmann::json::array());
  EXPECT_EQ(Level()["tutorial"], true);
}

// The pop-up's buttons stay live while it slides out after Home or "How to play": the shield stays
// up until it has gone, so no tap reaches it or the screen that follows.
TEST_F(PauseAndSetting, TheShieldStaysUpWhileThePopupSlidesOutAfterAScreenChange) {
  struct Case {
    const char* name;
    bool fromPackSelection;
    const char* handler;
    const char* screen;
  };
  const Case cases[] = {
      {"home", false, "StateSetting.OnHomeClicked", "PACKSELECTION"},
      {"guided puzzle", true, "StateSetting.OnTutorialClicked", "GAME"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LaunchPack({kCorner});
    if (c.fromPackSelection) GoHome();
    OpenSetting();
    // Six frames are enough for the new screen to be current but too few for the pop-up to leave.
    // Both facts are needed, or the shield check would not cover the overlap.
    Script(std::string("press ") + c.handler + "\nframes 6");
    EXPECT_EQ(runner->Snapshot()["screen"], c.screen);
    EXPECT_EQ(Popups(), nlohmann::json::array({"SETTING"})) << "still sliding out";
    EXPECT_TRUE(States().IsShieldOn());
    Script("wait 0.5");
    EXPECT_EQ(Popups(), nlohmann::json::array());
    EXPECT_FALSE(States().IsShieldOn());
  }
}

// Two quick taps on Home: the second lands where Restart slides past. The attempt on the board and
// its saved record stay as they were, also when the game goes to the background on pack selection.
TEST_F(PauseAndSetting, ADoubleTapOnHomeNeitherRestartsNorRewritesTheSavedAttempt) {
  LaunchPack({kCorner});
  // Going to the background writes the attempt's record, which serves below as the reference copy.
  Script("tapcell 0 0\nwait 1\nbackground\nforeground");
  const std::string record = app->prefs().GetString("test0");
  // Checks that the record really holds the painted square; two empty strings would also compare
  // equal at the end.
  ASSERT_TRUE(record.ends_with(",-1,O????????,0")) << record;
  OpenSetting();
  Node* home = SettingPopup().pausePart->Find("Home");
  ASSERT_NE(home, nullptr);
  // Taken once, before the first tap. The pop-up moves while the finger stays, so later taps fall
  // on whatever has slid under this point.
  const Vec2 spot = home->rect().WorldRect().Center();
  // Real pointer input at a fixed place, not a named handler: the taps go where the screen's
  // layout and shield let them. Fifteen rounds of two frames span 30 frames of the slide.
  for (int i = 0; i < 15; ++i) {  // a quick tap every other frame
    Input::PointerDown(spot);
    Script("frames 1");
    Input::PointerUp(spot);
    Script("frames 1");
  }
  Script("wait 0.5");
  EXPECT_EQ(runner->Snapshot()["screen"], "PACKSELECTION");
  EXPECT_EQ(Cells(), "O????????") << "no restart behind the player's back";

  // The long wait and the trip to the background invite a save from pack selection; the record
  // must still equal the one read before Home.
  Script("wait 100\nbackground\nforeground");
  EXPECT_EQ(app->prefs().GetString("test0"), record) << "nothing saved away from the game screen";
}

// The pause opened during a mistake's flash: the flash's correction waits for the board, so what
// follows it (out of lives, the finish) opens only over the game screen, and Home drops it with
// the attempt: nothing opens on pack selection and no solve is counted without its prize.
TEST_F(PauseAndSetting, AMistakeFlashInterruptedByThePauseEndsOnlyOverTheGameScreen) {
  struct Case {
    const char* name;
    const char* mistake;  // the last of it taps the wrong square
    const char* leave;
    const char* screen;
    // Pop-ups left open once the player has resumed or gone home.
    nlohmann::json popups;
    // Expected testlevel count, 1 when the interrupted flash ends in a solve. It also tells
    // whether the prize is checked.
    int finished;
  };
  // Three empty squares cost the three lives. The first two flashes get 1.4 s to end; the third
  // has no wait, so the pause catches it still running.
  const char* lastLife = "tapcell 0 2\nwait 1.4\ntapcell 1 2\nwait 1.4\ntapcell 2 1";
  // Three of the four solid squares are painted, then the pen mode changes, which makes a tap on
  // the solid (2, 2) a mistake. Its correction is what completes the picture.
  const char* lastSquare = "tapcell 0 0\ntapcell 1 0\ntapcell 0 1\npress StateGame.OnPenModeClicked\ntapcell 2 2";
  // The empty lists are written as json::array() because a bare {} would make a null value, which
  // does not equal an empty array.
  const Case cases[] = {
      {"last life, resume", lastLife, "StateSetting.OnBackClicked", "GAME", {"OUTOFHEART"}, 0},
      {"last life, home", lastLife, "StateSetting.OnHomeClicked", "PACKSELECTION", nlohmann::json::array(), 0},
      {"last square, resume", lastSquare, "StateSetting.OnBackClicked", "COMPLETE", nlohmann::json::array(), 1},
      {"last square, home", lastSquare, "StateSetting.OnHomeClicked", "PACKSELECTION", nlohmann::json::array(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every pass needs a store of its own: "last square, resume" leaves testlevel at 1, and the
    // "home" case after it expects 0. The runner and the app are released before their directory
    // is removed.
    runner.reset();
    app.reset();
    std::filesystem::remove_all(dataDir);
    LaunchPack({kCorner});
    // The pause opens 0.3 s into the flash and then stays for 1.5 s, longer than the 1.4 s a flash
    // is given above. A correction that did not wait for the board would show by now.
    Script(std::string(c.mistake) + "\nwait 0.3\npress CurrencyOverlay.OnBackClicked\nwait 1.5");
    EXPECT_EQ(Popups(), nlohmann::json::array({"SETTING"})) << "nothing opens over the pause";
    EXPECT_EQ(runner->Snapshot()["screen"], "GAME");
    Script(std::string("press ") + c.leave + "\nwait 3");
    const nlohmann::json snapshot = runner->Snapshot();
    EXPECT_EQ(snapshot["screen"], c.screen);
    EXPECT_EQ(snapshot["popups"], c.popups);
    // A missing key counts as 0, so the cases without a solve pass whether or not the store has
    // the entry.
    EXPECT_EQ(snapshot["prefs"].value("testlevel", 0), c.finished);
    if (c.finished) {
      EXPECT_EQ(snapshot["complete"]["prize"], "20") << "the first solve offers its coins";
    }
  }
}

// In the compact pause auto-fill depends on live mode: turning live mode off clears both flags and
// greys the title, and a press on auto-fill is then ignored.
TEST_F(PauseAndSetting, PauseLiveModeOffTakesAutoFillWithItAndAutoFillThenStaysOff) {
  LaunchPack({kCorner});
  OpenPause();
  StatePause& pause = Pause();
  EXPECT_EQ(pause.autoFillTitle->color, pause.active);

  Script("press StatePause.OnLiveModeClicked\nwait 0.6");
  EXPECT_EQ(Prefs()["liveMode"], 0);
  EXPECT_EQ(Prefs()["autoFill"], 0);
  EXPECT_FALSE(pause.liveMode->IsOn());
  EXPECT_FALSE(pause.autoFill->IsOn());
  EXPECT_EQ(pause.autoFillTitle->color, pause.disactive);

  Script("press StatePause.OnAutoFillClicked\nwait 0.6");
  EXPECT_EQ(Prefs()["autoFill"], 0) << "auto-fill waits for live mode";
  EXPECT_FALSE(pause.autoFill->IsOn());

  // Live mode has to be pressed first, since auto-fill refuses the press without it. The final 1
  // also shows that live mode does not bring auto-fill back by itself: the second press would then
  // have switched it off.
  Script("press StatePause.OnLiveModeClicked\npress StatePause.OnAutoFillClicked\nwait 0.6");
  EXPECT_EQ(Prefs()["liveMode"], 1);
  EXPECT_EQ(Prefs()["autoFill"], 1);
  EXPECT_EQ(pause.autoFillTitle->color, pause.active);

  Script("press StatePause.OnButtonResumeClicked\nwait 0.5");
  EXPECT_EQ(Popups(), nlohmann::json::array());
  EXPECT_EQ(runner->Snapshot()["screen"], "GAME");
}

// Starts with haptics off, so the first press is the one that switches them on and must give the
// impact.
TEST_F(PauseAndSetting, TheHapticsToggleGivesOneLightImpactWhenSwitchedOnAndNoneWhenOff) {
  LaunchPack({kCorner}, "setpref vibrate 0\n");
  OpenPause();
  const ButtonVibrate& toggle = *Pause().buttonVibrate;
  EXPECT_EQ(toggle.status->sprite, toggle.offSprite);

  backend->ClearRecord();
  Script("press ButtonVibrate.OnClicked");
  EXPECT_EQ(runner->Snapshot()["haptics"], nlohmann::json::array({"light"}));
  EXPECT_EQ(Prefs()["vibrate"], 1);
  EXPECT_EQ(toggle.status->sprite, toggle.onSprite);

  // Without this second clearing, the light impact of the first press would still be listed and
  // the empty list below could not hold.
  backend->ClearRecord();
  Script("press ButtonVibrate.OnClicked");
  EXPECT_EQ(runner->Snapshot()["haptics"], nlohmann::json::array());
  EXPECT_EQ(Prefs()["vibrate"], 0);
  EXPECT_EQ(toggle.status->sprite, toggle.offSprite);

  Script("press ButtonSound.OnClicked");
  EXPECT_EQ(Prefs()["sound"], 0);
  EXPECT_EQ(Pause().buttonSound->status->sprite, Pause().buttonSound->offSprite);
}

// The switch on its own: a track and a knob in a bare scene.
class SwitchButtonTest : public ::testing::Test {
 protected:
  // The fields are filled in before Start, so the widget finds its track, knob and colours in
  // place when the scene starts.
  void SetUp() override {
    Node& node = scene.root().AddChild("Switch");
    widget = &node.Add<SwitchButton>();
    widget->background = &node.Add<Image>();
    widget->switchPoint = &node.AddChild("Knob").rect();
    widget->active = Color{0, 1, 0, 1};
    widget->disActive = Color{1, 0, 0, 1};
    widget->offsetX = 40;
    scene.Start();
  }
  // Tweens are kept outside the scene, which is destroyed after this call; one left running would
  // go on with a knob that no longer exists.
  void TearDown() override { Tweens::KillAll(); }
  // Runs whole frames of 1/60 s. Adding 0.5 before the cast rounds to the nearest count: 0.25 s
  // gives 15 frames, and a product just under 18 still gives 18.
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) Frame::Run(scene, 1.0f / 60.0f);
  }

  Scene scene;
  // Points at a component the scene owns; valid as long as the scene is.
  SwitchButton* widget = nullptr;
};

// The second argument of UpdateStatus chooses between a change at once and an animated one. The
// first call, not animated, must show its end state before any frame has run.
TEST_F(SwitchButtonTest, AnAnimatedChangeEndsOnTheNewSideEvenWhenTurnedBackHalfWay) {
  widget->UpdateStatus(true, false);
  EXPECT_EQ(widget->switchPoint->anchoredPosition, (Vec2{40, 0}));
  EXPECT_EQ(widget->background->color, widget->active);

  widget->UpdateStatus(false, true);
  Seconds(0.1f);
  EXPECT_GT(widget->switchPoint->anchoredPosition->x, -40.0f) << "still on its way";
  // Comes 0.1 s into a 0.5 s slide towards -40. Were the old slide left running beside the new
  // one, the two would pull the knob to opposite sides.
  widget->UpdateStatus(true, true);
  Seconds(0.25f);
  EXPECT_EQ(widget->background->color, widget->active) << "the colour takes 0.2 s";
  // Brings the time since the turn to 0.55 s, just past the knob's 0.5 s.
  Seconds(0.3f);
  EXPECT_EQ(widget->switchPoint->anchoredPosition, (Vec2{40, 0})) << "the knob takes 0.5 s";
  EXPECT_TRUE(widget->IsOn());
}

}  // namespace
}  // namespace tp::testing
