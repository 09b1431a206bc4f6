#include "presentation/extension_methods.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/node.h"
#include "platform/system.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr tp::Vec2 kRestMin{0.1f, 0.2f};
constexpr tp::Vec2 kRestMax{0.9f, 0.8f};

// A panel in a parent, with tweens advanced by hand: game time stands still unless asked.
class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    panelNode = &parent.AddChild("Panel");
    panel = &panelNode->rect();
    panel->anchorMin = kRestMin;
    panel->anchorMax = kRestMax;
  }
  void TearDown() override { tp::Tweens::KillAll(); }

  // Real seconds pass; game time is frozen, as when the game is paused.
  static void RealSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) tp::Tweens::Update(0.0f, kStep);
  }

  void ExpectAt(tp::Vec2 min, tp::Vec2 max) const {
    EXPECT_NEAR(panel->anchorMin->x, min.x, 1e-5f);
    EXPECT_NEAR(panel->anchorMin->y, min.y, 1e-5f);
    EXPECT_NEAR(panel->anchorMax->x, max.x, 1e-5f);
    EXPECT_NEAR(panel->anchorMax->y, max.y, 1e-5f);
  }

  tp::Node parent{"Parent"};
  tp::Node* panelNode = nullptr;
  tp::RectTransform* panel = nullptr;
};

TEST_F(PanelTest, DirectionsAreUnitStepsInAnchorSpace) {
  const std::pair<eDirection, tp::Vec2> cases[] = {
      {eDirection::Left, {-1, 0}},
      {eDirection::Right, {1, 0}},
      {eDirection::Top, {0, 1}},
      {eDirection::Bottom, {0, -1}},
      {static_cast<eDirection>(7), {0, 0}},
  };
  for (const auto& [direction, step] : cases)
    EXPECT_EQ(ExtensionMethods::DirectionVector(direction), step) << static_cast<int>(direction);
}

TEST_F(PanelTest, ShowActivatesJumpsAParentAwayAndSlidesToRestThenCallsBack) {
  panelNode->SetActive(false);
  panel->localScale = {0.0f, 0.0f};
  int calls = 0;
  ExtensionMethods::Show(*panel, eDirection::Top, kRestMin, kRestMax, [&] { ++calls; }, {},
                         tp::Ease::OutCirc, 0.4f, 0.2f);
  EXPECT_TRUE(panelNode->activeSelf());
  EXPECT_EQ(panel->localScale, (tp::Vec2{1, 1}));
  ExpectAt(kRestMin + tp::Vec2{0, 1}, kRestMax + tp::Vec2{0, 1});
  RealSeconds(0.2f);  // the delay
  ExpectAt(kRestMin + tp::Vec2{0, 1}, kRestMax + tp::Vec2{0, 1});
  RealSeconds(0.3f);
  EXPECT_EQ(calls, 0);
  RealSeconds(0.1f);
  ExpectAt(kRestMin, kRestMax);
  EXPECT_EQ(calls, 1);
}

TEST_F(PanelTest, ShowOnAHidingPanelStopsTheHideAndStartsAParentAway) {
  bool hidden = false;
  ExtensionMethods::Hide(*panel, eDirection::Bottom, kRestMin, kRestMax, [&] { hidden = true; });
  RealSeconds(0.2f);
  ASSERT_LT(panel->anchorMin->y, kRestMin.y);

  ExtensionMethods::Show(*panel, eDirection::Left, kRestMin, kRestMax);
  ExpectAt(kRestMin + tp::Vec2{-1, 0}, kRestMax + tp::Vec2{-1, 0});
  RealSeconds(0.5f);
  ExpectAt(kRestMin, kRestMax);
  EXPECT_FALSE(hidden);
}

TEST_F(PanelTest, HideLeavesThePanelActiveOutsideAndAShowFromElsewhereJumpsThere) {
  bool hidden = false;
  panel->anchorMin = {0.5f, 0.5f};  // wherever it was, the hide starts from rest
  ExtensionMethods::Hide(*panel, eDirection::Right, kRestMin, kRestMax, [&] { hidden = true; },
                         tp::Ease::InCirc, {}, 0.0f, 0.3f);
  ExpectAt(kRestMin, kRestMax);
  RealSeconds(0.35f);
  ExpectAt(kRestMin + tp::Vec2{1, 0}, kRestMax + tp::Vec2{1, 0});
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(panelNode->activeSelf());

  ExtensionMethods::Show(*panel, eDirection::Bottom, kRestMin, kRestMax);
  ExpectAt(kRestMin + tp::Vec2{0, -1}, kRestMax + tp::Vec2{0, -1});
}

TEST_F(PanelTest, TheSlideDistanceIsTheClassWideOffset) {
  ExtensionMethods::offset = 0.5f;
  ExtensionMethods::Show(*panel, eDirection::Left, kRestMin, kRestMax);
  ExtensionMethods::offset = 1.0f;
  ExpectAt(kRestMin + tp::Vec2{-0.5f, 0}, kRestMax + tp::Vec2{-0.5f, 0});
}

TEST_F(PanelTest, ADesignerCurveReplacesTheEase) {
  tp::Node otherNode("Other");
  tp::RectTransform& other = otherNode.rect();
  other.anchorMin = kRestMin;
  other.anchorMax = kRestMax;
  ExtensionMethods::Show(*panel, eDirection::Left, kRestMin, kRestMax, {},
                         tp::Curve::Linear(0, 0, 1, 1), tp::Ease::OutCirc, 0.4f);
  ExtensionMethods::Show(other, eDirection::Left, kRestMin, kRestMax, {}, {}, tp::Ease::OutCirc,
                         0.4f);
  RealSeconds(0.2f);
  EXPECT_NEAR(panel->anchorMin->x, kRestMin.x - 0.5f, 0.02f);  // half the time, half the way
  EXPECT_GT(other.anchorMin->x, kRestMin.x - 0.2f);             // out-circ is nearly there
}

TEST_F(PanelTest, MoveAlitteNudgesFromWhereverThePanelIs) {
  ExtensionMethods::Show(*panel, eDirection::Left, kRestMin, kRestMax);
  RealSeconds(0.1f);
  ExtensionMethods::MoveAlitte(*panel, eDirection::Right, kRestMin, kRestMax, 0.6f,
                               tp::Ease::OutBack, 0.2f);
  RealSeconds(0.7f);
  ExpectAt(kRestMin + tp::Vec2{0.2f, 0}, kRestMax + tp::Vec2{0.2f, 0});
}

TEST_F(PanelTest, GoBackBeforeTheNudgeEndsSettlesAtRest) {
  ExtensionMethods::MoveAlitte(*panel, eDirection::Right, kRestMin, kRestMax, 0.6f,
                               tp::Ease::OutBack, 0.2f);
  RealSeconds(0.2f);
  ASSERT_GT(panel->anchorMin->x, kRestMin.x);
  ExtensionMethods::GoBack(*panel, kRestMin, kRestMax, 0.3f, tp::Ease::OutBack);
  RealSeconds(0.35f);
  ExpectAt(kRestMin, kRestMax);
  RealSeconds(0.5f);  // past the end of the nudge too
  ExpectAt(kRestMin, kRestMax);
}

TEST_F(PanelTest, ScaleHelpersGrowAndShrinkThenSwitchTheObject) {
  ExtensionMethods::HideByScale(*panel, 0.1f);
  RealSeconds(0.1f);
  EXPECT_TRUE(panelNode->activeSelf());
  RealSeconds(0.15f);
  EXPECT_EQ(panel->localScale, (tp::Vec2{0, 0}));
  EXPECT_FALSE(panelNode->activeSelf());

  ExtensionMethods::ShowByScale(*panel);
  EXPECT_TRUE(panelNode->activeSelf());
  RealSeconds(0.15f);
  EXPECT_EQ(panel->localScale, (tp::Vec2{1, 1}));
}

TEST_F(PanelTest, FadeHelpersStartFromTheirEndOppositeThenSwitchTheObject) {
  tp::Text& text = panelNode->Add<tp::Text>();
  text.color = {0.2f, 0.3f, 0.4f, 0.5f};
  ExtensionMethods::HideByFade(text);
  EXPECT_FLOAT_EQ(text.color.a, 1.0f);
  RealSeconds(0.45f);
  EXPECT_FLOAT_EQ(text.color.a, 0.0f);
  EXPECT_FALSE(panelNode->activeSelf());

  ExtensionMethods::ShowByFade(text, 0.2f);
  EXPECT_TRUE(panelNode->activeSelf());
  RealSeconds(0.2f);
  EXPECT_FLOAT_EQ(text.color.a, 0.0f);
  RealSeconds(0.45f);
  EXPECT_FLOAT_EQ(text.color.a, 1.0f);
  EXPECT_FLOAT_EQ(text.color.r, 0.2f);
}

TEST(ColourHelpers, AlphaAndColourEachKeepTheOther) {
  tp::Node node("Images");
  tp::Image& image = node.Add<tp::Image>();
  tp::RawImage& raw = node.Add<tp::RawImage>();
  for (tp::Graphic* graphic : std::vector<tp::Graphic*>{&image, &raw}) {
    graphic->color = {0.2f, 0.4f, 0.6f, 1.0f};
    ExtensionMethods::SetAlpha(*graphic, 0.25f);
    EXPECT_EQ(graphic->color, (tp::Color{0.2f, 0.4f, 0.6f, 0.25f}));
    ExtensionMethods::SetColorWithOutAlpha(*graphic, {1.0f, 0.0f, 0.5f, 1.0f});
    EXPECT_EQ(graphic->color, (tp::Color{1.0f, 0.0f, 0.5f, 0.25f}));
  }
}

TEST(Insets, EachSetterMovesOneEdgeAndChains) {
  tp::Node parent("Parent");
  parent.rect().sizeDelta = {1000, 2000};
  tp::RectTransform& rt = parent.AddChild("Bar").rect();
  rt.StretchToParent();

  ExtensionMethods::Top(ExtensionMethods::Right(ExtensionMethods::Bottom(ExtensionMethods::Left(rt, 10), 20), 30), 40);
  EXPECT_EQ(rt.offsetMin(), (tp::Vec2{10, 20}));
  EXPECT_EQ(rt.offsetMax(), (tp::Vec2{-30, -40}));
  EXPECT_FLOAT_EQ(ExtensionMethods::Left(rt), 10);
  EXPECT_FLOAT_EQ(ExtensionMethods::Bottom(rt), 20);
  EXPECT_EQ(rt.rect().Size(), (tp::Vec2{960, 1940}));

  ExtensionMethods::UpdateAnchorPosY(rt, 5);
  EXPECT_EQ(rt.anchoredPosition->y, 5);
}

TEST(CallbackHelpers, WithChainsListenersAndExecuteSkipsAMissingCallback) {
  tp::Node node("Square");
  tp::EventTrigger& trigger = node.Add<tp::EventTrigger>();
  std::vector<std::string> heard;
  tp::EventTrigger& same = EventExtension::With(
      EventExtension::With(trigger, tp::PointerEventKind::Down, [&](tp::PointerEvent&) { heard.push_back("down"); }),
      tp::PointerEventKind::Drag, [&](tp::PointerEvent&) { heard.push_back("drag"); });
  EXPECT_EQ(&same, &trigger);
  tp::PointerEvent event;
  trigger.OnDrag(event);
  trigger.OnPointerDown(event);
  EXPECT_EQ(heard, (std::vector<std::string>{"drag", "down"}));

  ActionExtension::Execute(std::function<void()>{});
  ActionExtension::Execute(std::function<void(int)>{}, 3);
  int got = 0;
  ActionExtension::Execute(std::function<void(int)>([&](int v) { got = v; }), 3);
  EXPECT_EQ(got, 3);
}

TEST(Clipboard, CopyPutsTheTextOnTheSystemClipboard) {
  ExtensionMethods::CopyToClipboard("[[1,2],[3]]");
  EXPECT_EQ(tp::System::Service().ClipboardText(), "[[1,2],[3]]");
}

TEST(LevelNames, DisplayNameDropsTheSortPrefixAndTitleCases) {
  const std::pair<const char*, const char*> cases[] = {
      {"12 big RED apple", "Big Red Apple"},
      {"40 CN Tower", "CN Tower"},
      {"7 OK Hand", "OK Hand"},
      {"7 ok hand", "Ok Hand"},
      {"11b DNA Researcher", "DNA Researcher"},
      {"Apple", "Apple"},  // no prefix: the whole name
      {"05b hot-air balloon", "Hot-Air Balloon"},
      {"3 ", ""},
  };
  for (const auto& [name, shown] : cases) EXPECT_EQ(ExtensionMethods::GetNameOfLevel(name), shown) << name;
}

}  // namespace
