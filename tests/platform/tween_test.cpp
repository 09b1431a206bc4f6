#include "platform/tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/node.h"
#include "platform/rect_transform.h"
#include "platform/ui.h"

namespace tp {
namespace {

constexpr float kStep = 1.0f / 60.0f;

class TweenTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Tweens::KillAll();
    Tweens::Update(0.0f, 0.0f);
  }
  // Frames of the headless step; the game clock can be frozen separately.
  static void Frames(int count, float gameScale = 1.0f) {
    for (int i = 0; i < count; ++i) Tweens::Update(kStep * gameScale, kStep);
  }
};

// ---- Eases and curves ----

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    SCOPED_TRACE(e);
    EXPECT_NEAR(ApplyEase(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(ApplyEase(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f);
  }
}

TEST(EaseTest, ShapesOfNamedEases) {
  EXPECT_FLOAT_EQ(ApplyEase(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(ApplyEase(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_NEAR(ApplyEase(Ease::InSine, 0.5f), 0.29289f, 1e-4f);
  EXPECT_NEAR(ApplyEase(Ease::InOutSine, 0.5f), 0.5f, 1e-6f);
  EXPECT_LT(ApplyEase(Ease::InBack, 0.3f), 0.0f);   // pulls back before going
  EXPECT_GT(ApplyEase(Ease::OutBack, 0.7f), 1.0f);  // overshoots before settling
  EXPECT_NEAR(ApplyEase(Ease::OutBounce, 1.0f / 2.75f), 1.0f, 1e-5f);
}

TEST(CurveTest, HermiteSegmentsAndHeldEnds) {
  const Curve line = Curve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
  EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.0f);
  EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 0.0f);
  EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 4.0f);

  const Curve soft = Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  EXPECT_FLOAT_EQ(soft.Evaluate(0.5f), 0.5f);
  EXPECT_LT(soft.Evaluate(0.1f), 0.1f);  // flat start

  // An overshooting designer curve passes through its keys.
  Curve pop({{0.0f, 0.0f, 0.0f, 3.0f}, {0.6f, 1.1f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
  EXPECT_FLOAT_EQ(pop.Evaluate(0.6f), 1.1f);
  EXPECT_GT(pop.Evaluate(0.3f), 0.5f);
  pop.AddKey({0.8f, 0.9f, 0.0f, 0.0f});
  EXPECT_FLOAT_EQ(pop.Evaluate(0.8f), 0.9f);
}

// ---- Single tweens ----

TEST_F(TweenTest, ValueFollowsTheEaseFrameByFrameAndCompletesOnTime) {
  float v = 0.0f;
  int completes = 0, kills = 0;
  auto t = To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f);
  t->OnComplete([&] { ++completes; })->OnKill([&] { ++kills; });

  Frames(15);
  EXPECT_NEAR(v, ApplyEase(Ease::OutQuad, 0.5f), 1e-4f);
  EXPECT_TRUE(t->IsPlaying());
  Frames(15);  // 30 steps of 1/60 reach 0.5 s despite float sums
  EXPECT_FLOAT_EQ(v, 1.0f);
  EXPECT_TRUE(t->IsComplete());
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 1);
  Frames(5);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, StartsFromTheValueItFindsWhenItsDelayEnds) {
  float v = 0.0f;
  int starts = 0;
  To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f)
      ->SetEase(Ease::Linear)
      ->SetDelay(0.5f)
      ->OnStart([&] { ++starts; });
  Frames(20);
  EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(starts, 0);
  v = 4.0f;  // changed by someone else during the delay
  Frames(10);
  EXPECT_EQ(starts, 1);
  Frames(30);  // halfway
  EXPECT_NEAR(v, 7.0f, 1e-3f);
}

TEST_F(TweenTest, FromShowsItsValueAtOnce) {
  Node node("mark");
  Image& image = node.Add<Image>();
  FadeTo(image, 1.0f, 0.2f)->From(0.0f)->SetEase(Ease::Linear);
  EXPECT_EQ(image.color.a, 0.0f);
  Frames(6);
  EXPECT_NEAR(image.color.a, 0.5f, 1e-4f);
  Frames(6);
  EXPECT_FLOAT_EQ(image.color.a, 1.0f);
}

TEST_F(TweenTest, ZeroDurationCompletesOnFirstUpdateEvenWhenTimeIsFrozen) {
  float v = 0.0f;
  bool done = false;
  To([&] { return v; }, [&](float x) { v = x; }, 3.0f, 0.0f)->OnComplete([&] { done = true; });
  Frames(1, 0.0f);
  EXPECT_EQ(v, 3.0f);
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, RealTimeTweensRunWhileGameTimeIsStopped) {
  float game = 0.0f, real = 0.0f;
  To([&] { return game; }, [&](float x) { game = x; }, 1.0f, 0.5f);
  To([&] { return real; }, [&](float x) { real = x; }, 1.0f, 0.5f)->SetUpdate(true);
  bool called = false;
  DelayedCall(0.25f, [&] { called = true; }, /*realTime=*/true);
  Frames(30, 0.0f);
  EXPECT_EQ(game, 0.0f);
  EXPECT_FLOAT_EQ(real, 1.0f);
  EXPECT_TRUE(called);
  Frames(30);
  EXPECT_FLOAT_EQ(game, 1.0f);
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
  float restart = 0.0f, yoyo = 0.0f, forever = 0.0f;
  auto a = To([&] { return restart; }, [&](float x) { restart = x; }, 1.0f, 0.5f);
  a->SetEase(Ease::Linear)->SetLoops(2, LoopType::Restart);
  auto b = To([&] { return yoyo; }, [&](float x) { yoyo = x; }, 1.0f, 0.5f);
  b->SetEase(Ease::Linear)->SetLoops(2, LoopType::Yoyo);
  auto c = To([&] { return forever; }, [&](float x) { forever = x; }, 1.0f, 0.5f);
  c->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo);

  Frames(45);  // 0.75 s: halfway through the second loop
  EXPECT_NEAR(restart, 0.5f, 1e-3f);
  EXPECT_NEAR(yoyo, 0.5f, 1e-3f);
  Frames(12);  // 0.95 s
  EXPECT_NEAR(restart, 0.9f, 1e-3f);
  EXPECT_NEAR(yoyo, 0.1f, 1e-3f);
  Frames(3);
  EXPECT_TRUE(a->IsComplete());
  EXPECT_FLOAT_EQ(restart, 1.0f);
  EXPECT_FLOAT_EQ(yoyo, 0.0f);
  Frames(600);
  EXPECT_TRUE(c->IsActive());
}

TEST_F(TweenTest, DesignerCurveShapesTheTween) {
  Node node("panel");
  RectTransform& rect = node.rect();
  rect.anchorMin = {-1.0f, 0.0f};
  // Curve drawn over 0..2 in time: the tween stretches its progress over it.
  AnchorMinTo(rect, {0.0f, 0.0f}, 1.0f)->SetEase(Curve::Linear(0.0f, 0.0f, 2.0f, 1.0f));
  Frames(15);
  EXPECT_NEAR(rect.anchorMin->x, -0.75f, 1e-4f);
}

// ---- Stopping ----

TEST_F(TweenTest, KillByTargetWithOrWithoutCompleting) {
  Node node("bar");
  Image& image = node.Add<Image>();
  image.fillAmount = 0.0f;
  struct Log {
    int completes = 0, kills = 0;
  } stopped, finished, waiting;
  auto watch = [](TweenPtr t, Log& log) {
    t->OnComplete([&log] { ++log.completes; })->OnKill([&log] { ++log.kills; });
  };

  watch(FillTo(image, 0.8f, 5.0f), stopped);
  Frames(30);
  const float reached = image.fillAmount;
  EXPECT_EQ(Tweens::Kill(&image), 1);
  Frames(30);
  EXPECT_EQ(image.fillAmount, reached);  // never written again
  EXPECT_EQ(stopped.completes, 0);
  EXPECT_EQ(stopped.kills, 1);
  EXPECT_FALSE(Tweens::IsTweening(&image));

  watch(FillTo(image, 5.0f, 1.0f), finished);  // the fill amount is limited to 1
  Frames(12);
  EXPECT_FLOAT_EQ(image.fillAmount, 1.0f);
  watch(ScaleTo(node.rect(), 2.0f, 1.0f)->SetDelay(3.0f), waiting);
  EXPECT_TRUE(Tweens::IsTweening(&node.rect()));
  EXPECT_EQ(Tweens::Complete(&image), 1);
  EXPECT_EQ(finished.completes, 1);
  EXPECT_EQ(finished.kills, 1);
  // Completing a tween that is still waiting jumps it to its end as well.
  Tweens::Kill(&node.rect(), true);
  EXPECT_EQ(node.rect().localScale, (Vec2{2.0f, 2.0f}));
  EXPECT_EQ(waiting.completes, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, CallbackMayKillItsOwnTweenAndStartAnother) {
  float a = 0.0f, b = 0.0f;
  TweenPtr first;
  first = To([&] { return a; }, [&](float x) { a = x; }, 1.0f, 1.0f);
  first->OnUpdate([&] {
    if (a < 0.25f) return;
    first->Kill();
    Tweens::KillAll();  // also harmless from inside the update
    To([&] { return b; }, [&](float x) { b = x; }, 1.0f, 0.1f);
    first.reset();  // drops the last outside reference while its callback runs
  });
  Frames(10);
  const float stoppedAt = a;
  EXPECT_GE(stoppedAt, 0.25f);
  Frames(10);
  EXPECT_EQ(a, stoppedAt);
  EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST_F(TweenTest, DestroyedTargetIsNeverWrittenAgain) {
  auto node = std::make_unique<Node>("cell");
  Image& image = node->Add<Image>();
  bool completed = false;
  int kills = 0;
  ColorTo(image, Color::Black(), 1.0f)->OnComplete([&] { completed = true; })->OnKill([&] { ++kills; });
  auto seq = NewSequence();
  seq->Insert(0.5f, AnchoredPositionTo(node->rect(), {10.0f, 0.0f}, 1.0f));
  seq->Insert(0.0f, To([] { return 0.0f; }, [](float) {}, 1.0f, 3.0f));
  Frames(10);
  node.reset();  // the node's destructor tells the tweens
  Frames(120);   // the sanitizers report any write into the freed objects
  EXPECT_FALSE(completed);
  EXPECT_EQ(kills, 1);
  EXPECT_TRUE(seq->IsActive());  // only the part that wrote into the node was dropped
}

// ---- Sequences ----

// The wave a solved line plays: flashes at d × 0.02 s, all return together.
TEST_F(TweenTest, SequencePartsStartAtTheirTimesAndReadTheirStartThen) {
  float v = 0.0f;
  std::vector<std::string> events;
  auto part = [&](float end, float duration) {
    return To([&] { return v; }, [&](float x) { v = x; }, end, duration)->SetEase(Ease::Linear);
  };
  auto seq = NewSequence();
  seq->Insert(0.1f, part(1.0f, 0.1f));
  seq->InsertCallback(0.1f, [&] { events.push_back("flash " + std::to_string(v)); });
  seq->Insert(0.5f, part(3.0f, 0.5f));
  seq->InsertCallback(0.0f, [&] { events.push_back("start"); });
  seq->OnComplete([&] { events.push_back("done"); });

  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"start"}));
  Frames(5);  // 0.1 s
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1], "flash 0.000000");
  Frames(6);  // 0.2 s: the first part is over
  EXPECT_FLOAT_EQ(v, 1.0f);
  v = 2.0f;  // the second part starts from whatever it finds at 0.5 s
  Frames(18);
  EXPECT_FLOAT_EQ(v, 2.0f);
  Frames(15);  // 0.75 s
  EXPECT_NEAR(v, 2.5f, 1e-3f);
  Frames(15);
  EXPECT_FLOAT_EQ(v, 3.0f);
  EXPECT_EQ(events.back(), "done");
}

TEST_F(TweenTest, AppendGoesAfterTheLongestJoinedPart) {
  float a = 0.0f, b = 0.0f, c = 0.0f;
  auto seq = NewSequence();
  seq->AppendInterval(0.1f);
  seq->Append(To([&] { return a; }, [&](float x) { a = x; }, 1.0f, 0.2f));
  seq->Join(To([&] { return b; }, [&](float x) { b = x; }, 1.0f, 0.4f));
  seq->Append(To([&] { return c; }, [&](float x) { c = x; }, 1.0f, 0.1f));
  seq->PrependInterval(0.1f);
  EXPECT_NEAR(seq->duration(), 0.7f, 1e-5f);

  Frames(12);  // 0.2 s: a and b start together
  EXPECT_EQ(a, 0.0f);
  Frames(6);
  EXPECT_GT(a, 0.0f);
  EXPECT_GT(b, 0.0f);
  Frames(17);  // just before 0.6 s
  EXPECT_EQ(c, 0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(b, 1.0f);
  Frames(6);
  EXPECT_FLOAT_EQ(c, 1.0f);
  EXPECT_TRUE(seq->IsComplete());
}

TEST_F(TweenTest, KillingTheSequenceTargetDropsCallbacksNotYetDue) {
  Node node("mark");
  Image& image = node.Add<Image>();
  bool crossed = false;
  auto seq = NewSequence();
  seq->Insert(0.0f, ColorTo(image, Color::Black(), 0.3f));
  seq->InsertCallback(0.2f, [&] { crossed = true; });
  seq->SetTarget(&image);
  Frames(6);
  Tweens::Kill(&image);
  Frames(30);
  EXPECT_FALSE(crossed);
  EXPECT_FALSE(seq->IsActive());

  // Completing one instead runs it to its end, callbacks included.
  image.color = Color::White();
  auto again = NewSequence();
  again->Insert(0.0f, ColorTo(image, Color::Black(), 0.3f));
  again->InsertCallback(0.2f, [&] { crossed = true; });
  again->SetTarget(&image);
  Frames(1);
  Tweens::Complete(&image);
  EXPECT_TRUE(crossed);
  EXPECT_EQ(image.color, Color::Black());
}

TEST_F(TweenTest, LoopingSequenceRewindsItsParts) {
  float v = 0.0f;
  int calls = 0;
  auto seq = NewSequence();
  seq->Append(To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.25f)->SetEase(Ease::Linear));
  seq->AppendCallback([&] { ++calls; });
  seq->SetLoops(3);
  Frames(21);  // 0.35 s: a tenth into the second loop
  EXPECT_NEAR(v, 0.4f, 1e-3f);
  EXPECT_EQ(calls, 1);
  Frames(40);
  EXPECT_EQ(calls, 3);
  EXPECT_FLOAT_EQ(v, 1.0f);
  EXPECT_TRUE(seq->IsComplete());
}

TEST_F(TweenTest, DelayedCallsCanBeKilledByIdOrTarget) {
  int calls = 0;
  DelayedCall(0.5f, [&] { ++calls; })->SetId(7);
  int owner = 0;
  DelayedCall(0.5f, [&] { ++calls; })->SetTarget(&owner);
  DelayedCall(0.5f, [&] { calls += 10; });
  EXPECT_EQ(Tweens::KillById(7), 1);
  EXPECT_EQ(Tweens::Kill(&owner), 1);
  Frames(29);
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_EQ(calls, 10);
}

TEST_F(TweenTest, PunchSwingsAroundTheStartAndReturnsToIt) {
  Node node("button");
  RectTransform& rect = node.rect();
  PunchScale(rect, {0.2f, 0.2f}, 0.5f, 10, 1.0f);
  float highest = 1.0f, lowest = 1.0f;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    highest = std::max(highest, rect.localScale->x);
    lowest = std::min(lowest, rect.localScale->x);
  }
  EXPECT_NEAR(highest, 1.2f, 0.02f);
  EXPECT_LT(lowest, 0.95f);
  EXPECT_EQ(rect.localScale, (Vec2{1.0f, 1.0f}));
  EXPECT_FALSE(Tweens::IsTweening(&rect));
}

}  // namespace
}  // namespace tp
