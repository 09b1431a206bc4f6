#include "platform/frame_watch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/frame.h"
#include "platform/log.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/scene_loading.h"
#include "platform/tween.h"
#include "platform/tween_shortcuts.h"
#include "platform/ui.h"

namespace tp {
namespace {

constexpr float kStep = 1.0f / 60.0f;

class Owner : public Component {
  TP_COMPONENT(Owner)
};

// A canvas with a panel holding an image, a badge and a label, as a screen would.
class FrameWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Time::Reset();
    Node& canvas = scene.root().AddChild("Canvas");
    canvas.Add<Canvas>();
    panel = &canvas.AddChild("Panel");
    image = &panel->Add<Image>();
    panel->AddChild("Badge").Add<Image>();
    Node& labelNode = panel->AddChild("Label");
    label = &labelNode.Add<Text>();
    label->text = "100";
    owner = &labelNode.Add<Owner>();
    scene.Start();
  }
  void TearDown() override {
    Tweens::KillAll();
    Routines::StopAll();
    Time::Reset();
  }
  // One frame; true when it would be drawn.
  bool Frame() {
    bool drawn = false;
    Frame::Run(scene, kStep, [&] { drawn = watch.ShouldDraw(scene.root()); });
    return drawn;
  }

  Scene scene;
  FrameWatch watch;
  Node* panel = nullptr;
  Image* image = nullptr;
  Text* label = nullptr;
  Owner* owner = nullptr;
};

// Each change to what is shown draws one frame, and the still frames after it are not drawn.
TEST_F(FrameWatchTest, DrawsOnceForEachChangeToWhatIsShown) {
  EXPECT_TRUE(Frame());  // the first frame
  EXPECT_FALSE(Frame());
  EXPECT_TRUE(std::isinf(watch.SleepSeconds()));

  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"text", [&] { label->text = "120"; }},
      {"colour", [&] { image->color = Color::Black(); }},
      {"fill", [&] { image->SetFillAmount(0.5f); }},
      {"parent moved", [&] { panel->rect().anchoredPosition = {40, 0}; }},
      {"parent scaled", [&] { panel->rect().localScale.SetY(2.0f); }},
      {"hidden", [&] { label->node().SetActive(false); }},
      {"shown again", [&] { label->node().SetActive(true); }},
      {"order", [&] { label->node().SetAsFirstSibling(); }},
      {"window", [&] { watch.ForceDraw(); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    EXPECT_TRUE(Frame()) << what;
    EXPECT_EQ(watch.SleepSeconds(), 0.0f) << what << ": the frame after a change runs at once";
    EXPECT_FALSE(Frame()) << what;
  }
  // A window that changed size is drawn twice: some drivers take the new size only at a present.
  watch.ForceDraw(2);
  EXPECT_TRUE(Frame());
  EXPECT_EQ(watch.SleepSeconds(), 0.0f);
  EXPECT_TRUE(Frame());
  EXPECT_FALSE(Frame());
}

// A running tween keeps the frames coming; a routine waiting for time lets the game sleep until
// it is due, one waiting on a condition until its next check.
TEST_F(FrameWatchTest, SleepsOnlyWhileNothingRunsAndUntilARoutineIsDue) {
  Frame();
  Frame();
  AnchoredPositionTo(panel->rect(), {100, 0}, 0.5f);
  EXPECT_TRUE(Frame());
  EXPECT_EQ(watch.SleepSeconds(), 0.0f);
  for (int i = 0; i < 40; ++i) Frame();  // the tween ends
  Frame();
  EXPECT_FALSE(Frame());

  Routines::Start(*owner, [](float seconds) -> Routine { co_await WaitRealSeconds(seconds); }(0.5f));
  EXPECT_FALSE(Frame());
  EXPECT_NEAR(watch.SleepSeconds(), 0.5f - kStep, 1e-3f);
  Routines::StopAll();

  Routines::Start(*owner, []() -> Routine { co_await WaitUntil([] { return false; }); }());
  EXPECT_FALSE(Frame());
  EXPECT_EQ(watch.SleepSeconds(), Wait::kConditionCheckSeconds);
  // A condition that stays false for long (an answer that never comes) is looked at less often.
  for (float waited = 0; waited < Wait::kConditionPatienceSeconds + kStep; waited += kStep) Frame();
  EXPECT_EQ(watch.SleepSeconds(), Wait::kLongConditionCheckSeconds);
  Routines::StopAll();

  Routines::Start(*owner, []() -> Routine {
    for (;;) co_await NextFrame();
  }());
  Frame();
  EXPECT_EQ(watch.SleepSeconds(), 0.0f);
}

// A screen hidden by switching its canvas off is not drawn, so nothing that moves on it asks for
// a frame; switching the canvas back on does.
TEST_F(FrameWatchTest, WhatMovesUnderACanvasSwitchedOffIsNotDrawn) {
  Node& hidden = scene.root().AddChild("Hidden");
  Canvas& canvas = hidden.Add<Canvas>();
  canvas.SetEnabled(false);
  Node& glint = hidden.AddChild("Glint");
  glint.Add<Image>();
  Frame();
  EXPECT_FALSE(Frame());
  glint.rect().anchoredPosition = {12, 30};
  EXPECT_FALSE(Frame());
  canvas.SetEnabled(true);
  EXPECT_TRUE(Frame());
  glint.rect().anchoredPosition = {0, 0};
  EXPECT_TRUE(Frame());
}

class Countdown : public Component {
  TP_COMPONENT(Countdown)
 public:
  bool counting = true;
  bool KeepsFramesComing() const override { return counting; }
};

// Work that moves on only in frames keeps them coming though nothing on screen changes: a
// component whose Update counts, a scene still loading or allowed to take over. A load held
// back with nothing left to do lets the game sleep.
TEST_F(FrameWatchTest, UpdatesAndSceneLoadingKeepFramesComing) {
  Frame();
  Frame();
  ASSERT_TRUE(std::isinf(watch.SleepSeconds()));

  Countdown& countdown = panel->AddChild("Countdown").Add<Countdown>();
  Frame();
  EXPECT_FALSE(Frame());
  EXPECT_EQ(watch.SleepSeconds(), 0.0f);
  countdown.counting = false;
  Frame();
  EXPECT_TRUE(std::isinf(watch.SleepSeconds()));
  countdown.counting = true;
  countdown.node().SetActive(false);  // hidden, it counts no more
  Frame();
  Frame();
  EXPECT_TRUE(std::isinf(watch.SleepSeconds()));

  bool activated = false;
  SceneLoading::Register(7, {[] { return std::vector<std::function<void()>>(3, [] {}); }, [&] { activated = true; }});
  auto load = SceneLoading::LoadSceneAsync(7);
  load->allowSceneActivation = false;
  Frame();  // runs every step: a held-back load waits for leave to go on
  EXPECT_FALSE(Frame());
  EXPECT_TRUE(std::isinf(watch.SleepSeconds()));
  load->allowSceneActivation = true;
  EXPECT_TRUE(SceneLoading::NeedsFrames());
  Frame();
  EXPECT_TRUE(activated);
  Frame();
  EXPECT_TRUE(std::isinf(watch.SleepSeconds()));
  SceneLoading::Clear();
}

}  // namespace
}  // namespace tp
