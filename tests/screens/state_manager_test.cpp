#include "screens/state_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "screens/game_state.h"
#include "screens/transition.h"

namespace {

constexpr tp::Vec2 kRestMin{0.1f, 0.2f};
constexpr tp::Vec2 kRestMax{0.9f, 0.8f};

// Where an animation ended: its arithmetic leaves the last bits loose.
void ExpectNear(tp::Vec2 actual, tp::Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

// A screen that writes what the state machine asks of it into a shared journal, as
// "NAME step", and otherwise behaves as every screen does.
class JournalState : public GameState {
  TP_COMPONENT(JournalState)
 public:
  std::vector<std::string>* journal = nullptr;
  std::function<void()> duringEnter;

  void OnEnter(bool isAnim) override {
    Note(isAnim ? "enter animated" : "enter");
    if (duringEnter) duringEnter();
    GameState::OnEnter(isAnim);
  }
  void OnExit(bool isAnim) override {
    Note(isAnim ? "exit animated" : "exit");
    GameState::OnExit(isAnim);
  }
  void MoveAlittle() override {
    Note("move aside");
    GameState::MoveAlittle();
  }
  void GoBack() override {
    Note("go back");
    GameState::GoBack();
  }
  void OnKeyBack() override { Note("back key"); }

 private:
  void Note(const std::string& step) { journal->push_back(Name() + " " + step); }
};

// The main scene in small: four full screens, four pop-ups and the shield, each on its own
// canvas, with a panel and a backdrop per screen.
class StateManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tp::Log::SetEcho(false);
    tp::Log::TakeWarnings();
    tp::Log::TakeErrors();
    tp::Time::Reset();
    tp::Input::Reset();

    tp::Node& managerNode = scene.root().AddChild("StateManager");
    manager = &managerNode.Add<StateManager>();
    for (const char* name : {"PACKSELECTION", "LEVELSELECTION", "GAME", "COMPLETE"})
      manager->states.push_back(&AddScreen(name));
    for (const char* name : {"SETTING", "SMALLPOPUP", "OUTOFHEART", "REPLAYCONFIRM"})
      manager->popups.push_back(&AddScreen(name));
    manager->statePackage = manager->states[0];
    manager->stateSetting = Popup("SETTING");

    tp::Node& shield = scene.root().AddChild("Shield");
    shield.Add<tp::Canvas>().sortingOrder = 5000;
    manager->imgShield = &shield.Add<tp::Image>();
    manager->imgShield->rect().StretchToParent();
  }

  void TearDown() override {
    tp::Tweens::KillAll();
    tp::Routines::StopAll();
    tp::Time::Reset();
    tp::Input::Reset();
    tp::Log::SetEcho(true);
  }

  JournalState& AddScreen(const std::string& name) {
    tp::Node& node = scene.root().AddChild(name);
    node.Add<tp::Canvas>();
    auto& state = node.Add<JournalState>();
    state.journal = &journal;
    tp::Node& panel = node.AddChild("Panel");
    panel.rect().anchorMin = kRestMin;
    panel.rect().anchorMax = kRestMax;
    state.moveablePanel = &panel.rect();
    state.background = &node.AddChild("Backdrop").Add<tp::Image>();
    state.background->color.a = 0.0f;
    return state;
  }

  // Starts the scene and runs its first frame, in which the state machine starts.
  void Begin() {
    scene.Start();
    Frames(1);
    journal.clear();
    tp::Log::TakeWarnings();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) tp::Frame::Run(scene, 1.0f / 60.0f);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0f))); }

  JournalState* Screen(const std::string& name) {
    return static_cast<JournalState*>(manager->FindStateByName(name));
  }
  JournalState* Popup(const std::string& name) {
    return static_cast<JournalState*>(manager->FindPopupByName(name));
  }
  static bool CanvasOn(const GameState* state) { return state->Canvas()->enabled(); }

  // Puts GAME on screen, settled, with the journal and logs cleared.
  void OnGameScreen() {
    Begin();
    manager->LoadState("GAME");
    journal.clear();
  }

  tp::Scene scene;
  StateManager* manager = nullptr;
  std::vector<std::string> journal;
};

TEST_F(StateManagerTest, StartsOnPackSelectionWithEveryOtherCanvasOff) {
  Begin();
  EXPECT_EQ(manager->CurrentStateName(), "PACKSELECTION");
  EXPECT_EQ(manager->CurrentState(), manager->statePackage);
  for (GameState* state : manager->states) EXPECT_EQ(CanvasOn(state), state == manager->statePackage) << state->Name();
  for (GameState* popup : manager->popups) EXPECT_FALSE(CanvasOn(popup)) << popup->Name();
  EXPECT_FALSE(manager->IsShieldOn());
  EXPECT_FALSE(manager->IsBusy());

  // The first screen slides in from the left and its backdrop dims.
  GameState* first = manager->statePackage;
  EXPECT_LT(first->moveablePanel->anchorMin->x, kRestMin.x);
  Seconds(0.5f);
  ExpectNear(first->moveablePanel->anchorMin, kRestMin);
  ExpectNear(first->moveablePanel->anchorMax, kRestMax);
  EXPECT_FLOAT_EQ(first->background->color.a, 0.8f);
}

TEST_F(StateManagerTest, WithoutPackSelectionTheFirstScreenOfTheListOpens) {
  manager->statePackage = nullptr;
  std::swap(manager->states[0], manager->states[2]);
  Begin();
  EXPECT_EQ(manager->CurrentStateName(), "GAME");
  EXPECT_TRUE(CanvasOn(Screen("GAME")));
}

TEST_F(StateManagerTest, ScreenChangeExitsTheOldAndEntersTheNewWithinTheCall) {
  Begin();
  bool canvasOnDuringEnter = false, busyDuringEnter = false, shieldDuringEnter = false;
  std::string currentDuringEnter;
  Screen("LEVELSELECTION")->duringEnter = [&] {
    canvasOnDuringEnter = CanvasOn(Screen("LEVELSELECTION"));
    busyDuringEnter = manager->IsBusy();
    shieldDuringEnter = manager->IsShieldOn();
    currentDuringEnter = manager->CurrentStateName();
  };

  manager->LoadState("LEVELSELECTION");
  EXPECT_EQ(journal, (std::vector<std::string>{"PACKSELECTION exit", "LEVELSELECTION enter"}));
  EXPECT_TRUE(canvasOnDuringEnter);
  EXPECT_TRUE(busyDuringEnter);
  EXPECT_TRUE(shieldDuringEnter);
  EXPECT_EQ(currentDuringEnter, "PACKSELECTION");

  EXPECT_EQ(manager->CurrentStateName(), "LEVELSELECTION");
  EXPECT_FALSE(manager->IsBusy());
  EXPECT_FALSE(manager->IsShieldOn());
  // Without animation: the new panel at rest, the old one a screen up and to the right.
  EXPECT_EQ(Screen("LEVELSELECTION")->moveablePanel->anchorMin, kRestMin);
  EXPECT_EQ(Screen("PACKSELECTION")->moveablePanel->anchorMin, (kRestMin + tp::Vec2{1, 1}));
  EXPECT_EQ(Screen("PACKSELECTION")->moveablePanel->anchorMax, (kRestMax + tp::Vec2{1, 1}));
}

TEST_F(StateManagerTest, OnlyTheGameScreenKeepsItsCanvasWhenLeft) {
  const struct {
    const char* left;
    bool keepsCanvas;
  } cases[] = {{"GAME", true}, {"COMPLETE", false}, {"LEVELSELECTION", false}};
  Begin();
  for (const auto& c : cases) {
    manager->LoadState(c.left);
    manager->LoadState("PACKSELECTION");
    EXPECT_EQ(CanvasOn(Screen(c.left)), c.keepsCanvas) << c.left;
    EXPECT_TRUE(CanvasOn(Screen("PACKSELECTION")));
  }
}

TEST_F(StateManagerTest, RefusedScreenChangesChangeNothing) {
  Begin();
  manager->LoadState("PACKSELECTION");
  EXPECT_EQ(tp::Log::TakeErrors(), std::vector<std::string>{"PACKSELECTION"});

  manager->LoadState("NOWHERE");
  EXPECT_EQ(tp::Log::TakeErrors(), std::vector<std::string>{"LoadState: no screen named NOWHERE"});

  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(manager->CurrentStateName(), "PACKSELECTION");
  EXPECT_FALSE(manager->IsShieldOn());
  EXPECT_FALSE(manager->IsBusy());

  // A change asked for by the screen being entered is ignored: the machine is busy.
  Screen("GAME")->duringEnter = [&] { manager->LoadState("COMPLETE"); };
  manager->LoadState("GAME");
  EXPECT_EQ(manager->CurrentStateName(), "GAME");
  EXPECT_FALSE(CanvasOn(Screen("COMPLETE")));
  EXPECT_TRUE(tp::Log::TakeErrors().empty());
}

TEST_F(StateManagerTest, ScreenChangeIsIgnoredWhileAPopupOpensButNotAfter) {
  Begin();
  manager->LoadPopup("OUTOFHEART");
  Seconds(0.3f);
  manager->LoadState("GAME");
  EXPECT_EQ(manager->CurrentStateName(), "PACKSELECTION");
  Seconds(0.15f);
  manager->LoadState("GAME");
  EXPECT_EQ(manager->CurrentStateName(), "GAME");
  EXPECT_EQ(manager->ShowingPopups().size(), 1u) << "a screen change leaves pop-ups open";
}

TEST_F(StateManagerTest, PopupsStackAtRisingSortingOrdersAndTheSmallOneOnTop) {
  Begin();
  const struct {
    const char* name;
    int order;
  } opened[] = {{"OUTOFHEART", 100}, {"REPLAYCONFIRM", 101}, {"SMALLPOPUP", 1002}};
  for (const auto& p : opened) {
    manager->LoadPopup(p.name);
    EXPECT_TRUE(CanvasOn(Popup(p.name)));
    EXPECT_EQ(Popup(p.name)->Canvas()->sortingOrder, p.order) << p.name;
    EXPECT_EQ(manager->ShowingPopups().back(), Popup(p.name));
    EXPECT_EQ(tp::Log::TakeWarnings(), std::vector<std::string>{p.name});
  }
  EXPECT_EQ(manager->ShowingPopups().size(), 3u);
  EXPECT_EQ(journal, (std::vector<std::string>{"OUTOFHEART enter animated",
                                               "REPLAYCONFIRM enter animated",
                                               "SMALLPOPUP enter animated"}));
}

TEST_F(StateManagerTest, OpeningAPopupHoldsTheShieldForFourTenthsOfASecond) {
  Begin();
  manager->LoadPopup("OUTOFHEART");
  EXPECT_TRUE(manager->IsShieldOn());
  EXPECT_TRUE(manager->IsBusy());
  Seconds(0.35f);
  EXPECT_TRUE(manager->IsShieldOn());
  Seconds(0.1f);
  EXPECT_FALSE(manager->IsShieldOn());
  EXPECT_FALSE(manager->IsBusy());
  ExpectNear(Popup("OUTOFHEART")->moveablePanel->anchorMin, kRestMin);
}

TEST_F(StateManagerTest, RefusedPopupRequestsChangeNothing) {
  Begin();
  manager->LoadPopup("OUTOFHEART");
  Seconds(0.1f);
  manager->LoadPopup("OUTOFHEART");  // already shown, even while still opening
  Seconds(0.5f);
  manager->LoadPopup("OUTOFHEART");
  EXPECT_EQ(manager->ShowingPopups().size(), 1u);
  EXPECT_EQ(journal, std::vector<std::string>{"OUTOFHEART enter animated"});
  EXPECT_EQ(Popup("OUTOFHEART")->Canvas()->sortingOrder, 100);

  manager->LoadPopup("NOWHERE");
  EXPECT_EQ(tp::Log::TakeErrors(), std::vector<std::string>{"LoadPopup: no pop-up named NOWHERE"});
  EXPECT_FALSE(manager->IsShieldOn());
  EXPECT_FALSE(manager->IsBusy());
  EXPECT_EQ(manager->ShowingPopups().size(), 1u);
}

TEST_F(StateManagerTest, ClosingWithNoPopupShownOnlyWarns) {
  Begin();
  for (auto close : {&StateManager::ExitPopUp, &StateManager::ExitPopUpAll}) {
    (manager->*close)();
    EXPECT_EQ(tp::Log::TakeWarnings(), std::vector<std::string>{"NO CURRENT POP-UP"});
    EXPECT_FALSE(manager->IsShieldOn());
    Seconds(0.5f);
  }
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(CanvasOn(Screen("PACKSELECTION")));
}

TEST_F(StateManagerTest, ExitPopUpClosesTheTopOneAfterItsExitDuration) {
  Begin();
  manager->LoadPopup("OUTOFHEART");
  manager->LoadPopup("REPLAYCONFIRM");
  Popup("REPLAYCONFIRM")->durationOut = 0.6f;
  Seconds(0.5f);
  journal.clear();

  manager->ExitPopUp();
  EXPECT_EQ(journal, std::vector<std::string>{"REPLAYCONFIRM exit animated"});
  EXPECT_TRUE(manager->IsShieldOn());
  Seconds(0.5f);
  EXPECT_TRUE(CanvasOn(Popup("REPLAYCONFIRM")));
  EXPECT_EQ(manager->ShowingPopups().size(), 2u);
  Seconds(0.15f);
  EXPECT_FALSE(CanvasOn(Popup("REPLAYCONFIRM")));
  EXPECT_EQ(manager->ShowingPopups(), std::vector<GameState*>{Popup("OUTOFHEART")});
  EXPECT_FALSE(manager->IsShieldOn());
  // Slid out downwards, the backdrop cleared; the object stays active.
  ExpectNear(Popup("REPLAYCONFIRM")->moveablePanel->anchorMin, kRestMin + tp::Vec2{0, -1});
  EXPECT_FLOAT_EQ(Popup("REPLAYCONFIRM")->background->color.a, 0.0f);
  EXPECT_TRUE(Popup("REPLAYCONFIRM")->node().activeSelf());
}

TEST_F(StateManagerTest, ExitPopUpAllAnimatesOnlyTheTopOne) {
  Begin();
  for (const char* name : {"OUTOFHEART", "REPLAYCONFIRM", "SMALLPOPUP"}) manager->LoadPopup(name);
  Seconds(0.5f);
  journal.clear();

  manager->ExitPopUpAll();
  EXPECT_FALSE(CanvasOn(Popup("OUTOFHEART")));
  EXPECT_FALSE(CanvasOn(Popup("REPLAYCONFIRM")));
  EXPECT_TRUE(CanvasOn(Popup("SMALLPOPUP")));
  EXPECT_EQ(journal, std::vector<std::string>{"SMALLPOPUP exit animated"});
  EXPECT_TRUE(manager->IsShieldOn());
  Seconds(0.45f);
  EXPECT_FALSE(CanvasOn(Popup("SMALLPOPUP")));
  EXPECT_TRUE(manager->ShowingPopups().empty());
  EXPECT_FALSE(manager->IsShieldOn());

  // The next pop-up is the first again.
  manager->LoadPopup("REPLAYCONFIRM");
  EXPECT_EQ(Popup("REPLAYCONFIRM")->Canvas()->sortingOrder, 100);
}

TEST_F(StateManagerTest, SettingNudgesTheCurrentScreenAsideAndExitPopUpBringsItBack) {
  OnGameScreen();
  GameState* game = Screen("GAME");
  manager->LoadPopup("SETTING");
  EXPECT_EQ(journal, (std::vector<std::string>{"GAME move aside", "SETTING enter animated"}));
  Seconds(0.65f);
  ExpectNear(game->moveablePanel->anchorMin, kRestMin + tp::Vec2{0.2f, 0});
  ExpectNear(game->moveablePanel->anchorMax, kRestMax + tp::Vec2{0.2f, 0});

  journal.clear();
  manager->ExitPopUp();
  EXPECT_EQ(journal, (std::vector<std::string>{"GAME go back", "SETTING exit animated"}));
  Seconds(0.45f);
  ExpectNear(game->moveablePanel->anchorMin, kRestMin);
  ExpectNear(game->moveablePanel->anchorMax, kRestMax);
  EXPECT_TRUE(manager->ShowingPopups().empty());
}

TEST_F(StateManagerTest, ClosingAllPopupsLeavesANudgedScreenAside) {
  OnGameScreen();
  manager->LoadPopup("SETTING");
  Seconds(0.65f);
  journal.clear();
  manager->ExitPopUpAll();
  Seconds(0.5f);
  EXPECT_EQ(journal, std::vector<std::string>{"SETTING exit animated"});
  EXPECT_NEAR(Screen("GAME")->moveablePanel->anchorMin->x, kRestMin.x + 0.2f, 1e-5f);
}

TEST_F(StateManagerTest, PanelsSlideInRealTimeWhileTheStepsWaitInGameTime) {
  Begin();
  tp::Time::SetTimeScale(0.0f);
  manager->LoadPopup("OUTOFHEART");
  Seconds(1.0f);
  ExpectNear(Popup("OUTOFHEART")->moveablePanel->anchorMin, kRestMin);
  EXPECT_TRUE(manager->IsBusy());
  EXPECT_TRUE(manager->IsShieldOn());
  tp::Time::SetTimeScale(1.0f);
  Seconds(0.45f);
  EXPECT_FALSE(manager->IsBusy());
}

TEST_F(StateManagerTest, BackKeyGoesToTheTopPopupElseTheCurrentScreen) {
  Begin();
  tp::Input::PressKey(tp::Key::Back);
  Frames(1);
  manager->LoadPopup("OUTOFHEART");
  manager->LoadPopup("REPLAYCONFIRM");
  tp::Input::PressKey(tp::Key::Back);
  Frames(2);  // once per press, not once per frame
  EXPECT_EQ(journal, (std::vector<std::string>{"PACKSELECTION back key", "OUTOFHEART enter animated",
                                               "REPLAYCONFIRM enter animated",
                                               "REPLAYCONFIRM back key"}));
}

// The full-screen fade: its own canvas on only while it covers anything, in real time.
TEST(TransitionTest, FadesInAndOutAndAnInstantShowCancelsAHide) {
  tp::Scene scene;
  tp::Node& node = scene.root().AddChild("Transition");
  tp::Canvas& canvas = node.Add<tp::Canvas>();
  Transition& transition = node.Add<Transition>();
  transition.image = &node.AddChild("Fade").Add<tp::Image>();
  transition.image->color = {0, 0, 0, 0};
  scene.Start();
  canvas.SetEnabled(false);
  auto realSeconds = [](float s) {
    for (int i = 0; i < static_cast<int>(std::lround(s * 60.0f)); ++i) tp::Tweens::Update(0.0f, 1.0f / 60.0f);
  };

  transition.Show();
  EXPECT_TRUE(canvas.enabled());
  realSeconds(0.2f);
  EXPECT_FLOAT_EQ(transition.image->color.a, 1.0f);

  transition.Hide();
  realSeconds(0.1f);
  EXPECT_TRUE(canvas.enabled());
  realSeconds(0.1f);
  EXPECT_FLOAT_EQ(transition.image->color.a, 0.0f);
  EXPECT_FALSE(canvas.enabled());

  transition.Hide();
  realSeconds(0.05f);
  transition.InstantShow();
  EXPECT_FLOAT_EQ(transition.image->color.a, 1.0f);
  realSeconds(0.3f);
  EXPECT_TRUE(canvas.enabled()) << "the stopped hide must not turn the canvas off";
  EXPECT_FLOAT_EQ(transition.image->color.a, 1.0f);
  tp::Tweens::KillAll();
}

}  // namespace
