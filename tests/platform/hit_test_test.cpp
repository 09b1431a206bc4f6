#include "platform/hit_test.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace tp {
namespace {

struct HitFixture : ::testing::Test {
  Scene scene;
  void SetUp() override {
    Scene::SetCurrent(&scene);
    Input::Reset();
  }
  void TearDown() override { Scene::SetCurrent(nullptr); }

  Node& AddCanvas(const std::string& name, int order) {
    Node& n = scene.root().AddChild(name);
    n.rect().StretchToParent();
    n.Add<Canvas>().sortingOrder = order;
    return n;
  }
  // A full-canvas image.
  Node& AddPanel(Node& parent, const std::string& name) {
    Node& n = parent.AddChild(name);
    n.rect().StretchToParent();
    n.Add<Image>();
    return n;
  }
};

TEST_F(HitFixture, HigherSortingOrderWinsWhateverTheTreeOrder) {
  Node& top = AddCanvas("top", 5);
  Node& bottom = AddCanvas("bottom", 1);
  Node& onTop = AddPanel(top, "onTop");
  AddPanel(bottom, "onBottom");
  EXPECT_EQ(HitTestScene(scene.root(), {540, 960}), &onTop);
  top.Get<Canvas>()->SetEnabled(false);
  EXPECT_EQ(HitTestScene(scene.root(), {540, 960})->name, "onBottom");
}

TEST_F(HitFixture, LaterChildrenAreHitBeforeEarlierOnesAndParents) {
  Node& canvas = AddCanvas("canvas", 0);
  Node& back = AddPanel(canvas, "back");
  Node& child = AddPanel(back, "child");
  Node& front = AddPanel(canvas, "front");
  EXPECT_EQ(HitTestScene(scene.root(), {10, 10}), &front);
  front.SetActive(false);
  EXPECT_EQ(HitTestScene(scene.root(), {10, 10}), &child);
  child.Get<Image>()->raycastTarget = false;
  EXPECT_EQ(HitTestScene(scene.root(), {10, 10}), &back);
}

TEST_F(HitFixture, OpacityGroupsThatLetHitsThroughHideTheirSubtree) {
  Node& canvas = AddCanvas("canvas", 0);
  Node& back = AddPanel(canvas, "back");
  Node& popup = AddPanel(canvas, "popup");
  Node& button = AddPanel(popup, "button");
  auto& group = popup.Add<OpacityGroup>();
  group.alpha = 0;  // invisible but still catches hits, like a touch shield
  EXPECT_EQ(HitTestScene(scene.root(), {10, 10}), &button);
  group.blocksRaycasts = false;
  EXPECT_EQ(HitTestScene(scene.root(), {10, 10}), &back);
  // A group deeper down that ignores its parents catches hits again.
  auto& inner = button.Add<OpacityGroup>();
  inner.ignoreParentGroups = true;
  EXPECT_EQ(HitTestScene(scene.root(), {10, 10}), &button);
}

TEST_F(HitFixture, ClickReachesTheButtonOnlyWhenReleasedOverIt) {
  Node& canvas = AddCanvas("canvas", 0);
  Node& left = canvas.AddChild("left");
  left.rect().anchorMin = {0, 0};
  left.rect().anchorMax = {0.5f, 1};
  left.rect().sizeDelta = {0, 0};
  left.Add<Image>();
  int clicks = 0;
  Button& button = left.Add<Button>();
  button.AddListener("Test.OnClicked", [&] { ++clicks; });
  Input::PointerDown({100, 100});
  Input::PointerUp({100, 100});
  Input::PointerDown({100, 100});
  Input::PointerUp({900, 100});  // slid off before release
  EXPECT_EQ(clicks, 1);
  button.interactable = false;
  Input::PointerDown({100, 100});
  Input::PointerUp({100, 100});
  EXPECT_EQ(clicks, 1);
}

TEST_F(HitFixture, DragEventsGoToTheNodeThatWasPressed) {
  Node& canvas = AddCanvas("canvas", 0);
  Node& board = AddPanel(canvas, "board");
  std::vector<std::string> events;
  auto& trigger = board.Add<EventTrigger>();
  trigger.Add(PointerEventKind::Down, [&](PointerEvent&) { events.push_back("down"); });
  trigger.Add(PointerEventKind::BeginDrag, [&](PointerEvent&) { events.push_back("begin"); });
  trigger.Add(PointerEventKind::Drag, [&](PointerEvent& e) { events.push_back("drag " + std::to_string(int(e.position.x))); });
  trigger.Add(PointerEventKind::EndDrag, [&](PointerEvent&) { events.push_back("end"); });
  Input::PointerDown({100, 100});
  Input::PointerDown({500, 500});  // a second pointer is ignored
  Input::PointerMove({105, 100});  // under the drag threshold
  Input::PointerMove({150, 100});
  Input::PointerUp({150, 100});
  EXPECT_EQ(events, (std::vector<std::string>{"down", "begin", "drag 150", "end"}));
}

TEST_F(HitFixture, EveryEventOfAGestureTellsTheButtonThatStartedIt) {
  Node& canvas = AddCanvas("canvas", 0);
  Node& board = AddPanel(canvas, "board");
  std::vector<std::string> events;
  auto& trigger = board.Add<EventTrigger>();
  for (auto [kind, name] : {std::pair{PointerEventKind::Down, "down"}, {PointerEventKind::BeginDrag, "begin"},
                            {PointerEventKind::Drag, "drag"}, {PointerEventKind::Up, "up"},
                            {PointerEventKind::Click, "click"}, {PointerEventKind::EndDrag, "end"}})
    trigger.Add(kind, [&events, name = std::string(name)](PointerEvent& e) {
      events.push_back(name + (e.button == PointerButton::Right ? " R" : " L"));
    });
  Input::PointerDown({100, 100}, PointerButton::Right);
  Input::PointerMove({150, 100});
  Input::PointerUp({150, 100});
  EXPECT_EQ(events, (std::vector<std::string>{"down R", "begin R", "drag R", "up R", "click R", "end R"}));
  events.clear();
  Input::PointerDown({100, 100});  // a touch
  Input::PointerUp({100, 100});
  EXPECT_EQ(events, (std::vector<std::string>{"down L", "up L", "click L"}));
}

TEST_F(HitFixture, AHandlerThatThrowsIsLoggedAndTheGestureGoesOn) {
  Log::SetEcho(false);
  Log::TakeErrors();
  Node& canvas = AddCanvas("canvas", 0);
  Node& board = AddPanel(canvas, "board");
  Node& undo = AddPanel(canvas, "undo");
  undo.rect().anchorMin = {0.5f, 0};  // the right half
  std::vector<std::string> events;
  auto& trigger = board.Add<EventTrigger>();
  trigger.Add(PointerEventKind::Down, [](PointerEvent&) { throw std::out_of_range("no such square"); });
  trigger.Add(PointerEventKind::Down, [&](PointerEvent&) { events.push_back("down"); });
  trigger.Add(PointerEventKind::Drag, [&](PointerEvent&) { events.push_back("drag"); });
  Button& button = undo.Add<Button>();
  button.AddListener("Test.Broken", [] { throw std::runtime_error("broken"); });
  button.AddListener("Test.OnClicked", [&] { events.push_back("click"); });

  Input::PointerDown({100, 100});
  Input::PointerMove({150, 100});
  Input::PointerUp({150, 100});
  Input::PointerDown({900, 100});
  Input::PointerUp({900, 100});
  EXPECT_EQ(events, (std::vector<std::string>{"down", "drag", "click"}));
  const auto errors = Log::TakeErrors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("'board'"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("no such square"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("Test.Broken"), std::string::npos) << errors[1];
  EXPECT_NE(errors[1].find("'undo'"), std::string::npos) << errors[1];
  Log::SetEcho(true);
}

TEST_F(HitFixture, HoverIsAMoveWithNoButtonDownInThisFrame) {
  Input::PointerMove({10, 10});
  EXPECT_TRUE(Input::PointerHoveredThisFrame());
  Input::EndFrame();
  EXPECT_FALSE(Input::PointerHoveredThisFrame());
  Input::PointerDown({10, 10});
  Input::PointerMove({50, 10});
  Input::PointerUp({60, 10});
  EXPECT_FALSE(Input::PointerHoveredThisFrame());
}

TEST(Keys, DeveloperKeysAreDroppedWhileTurnedOffAndOtherKeysAlwaysCome) {
  Input::Reset();
  ASSERT_FALSE(Input::DeveloperKeysEnabled()) << "off unless a developer turns them on";
  Input::Reset();  // a new game keeps the choice
  for (Key key : {Key::F, Key::S, Key::A, Key::Back, Key::Space, Key::X, Key::Tab, Key::H, Key::Z, Key::Up}) {
    Input::PressKey(key);
    EXPECT_EQ(Input::GetKeyDown(key), !Input::IsDeveloperKey(key)) << static_cast<int>(key);
  }
  Input::SetDeveloperKeysEnabled(true);
  Input::PressKey(Key::F);
  EXPECT_TRUE(Input::GetKeyDown(Key::F));
  Input::EndFrame();
  EXPECT_FALSE(Input::GetKeyDown(Key::F));
  Input::SetDeveloperKeysEnabled(false);
}

TEST(Keys, ModifiersBelongToTheFrameOfTheKeyPress) {
  Input::Reset();
  Input::PressKey(Key::Right, {.shift = true});
  Input::PressKey(Key::Z, {.ctrl = true});
  EXPECT_TRUE(Input::IsShiftHeld());
  EXPECT_TRUE(Input::IsCtrlHeld());
  Input::EndFrame();
  EXPECT_FALSE(Input::IsShiftHeld());
  EXPECT_FALSE(Input::IsCtrlHeld());
}

}  // namespace
}  // namespace tp
