#include "presentation/light_effect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/clock.h"
#include "platform/frame.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace {

constexpr float kStep = 1.0f / 60;
constexpr tp::Vec2 kRestPos{10, 20};
constexpr tp::Vec2 kRestSize{100, 60};

class Glint : public ::testing::Test {
 protected:
  tp::Scene scene;
  tp::Node* node = nullptr;
  LightEffect* light = nullptr;

  void SetUp() override {
    tp::Random::Seed(7);
    tp::Time::Reset();
    tp::Scene::SetCurrent(&scene);
    scene.Start();
    node = &scene.root().AddChild("Glint");
    node->rect().anchoredPosition = kRestPos;
    node->rect().sizeDelta = kRestSize;
    light = &node->Add<LightEffect>();
    light->rect = &node->rect();
    Seconds(kStep);
  }
  void TearDown() override {
    tp::Time::SetTimeScale(1.0f);
    tp::Tweens::KillAll();
    tp::Scene::SetCurrent(nullptr);
  }
  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kStep)); ++i) tp::Frame::Run(scene, kStep);
  }
  tp::Vec2 Size() const { return node->rect().sizeDelta.value(); }
};

TEST_F(Glint, StartsHiddenWithItsPeriodAndCounterDrawnOutOfStep) {
  EXPECT_EQ(Size(), tp::Vec2(0, 0));
  EXPECT_EQ(light->originalDeltaSize, kRestSize);
  EXPECT_GE(light->loopTime, 2.0f);
  EXPECT_LE(light->loopTime, 3.0f);
  EXPECT_GE(light->timeCounter, 0.0f);
  EXPECT_LE(light->timeCounter, light->loopTime + kStep);
}

TEST_F(Glint, APulseGrowsNearItsRestPlaceThenShrinksAwayInRealTime) {
  tp::Time::SetTimeScale(0.0f);  // a paused game still glints
  light->timeCounter = 0.0f;
  light->loopTime = 100.0f;  // no pulse of its own during the test
  light->DoAnim();
  const tp::Vec2 offset = node->rect().anchoredPosition - kRestPos;
  EXPECT_LE(std::hypot(offset.x, offset.y), 50.0f);
  EXPECT_EQ(Size(), tp::Vec2(0, 0));

  Seconds(0.7f);
  const float factor = Size().x / kRestSize.x;
  EXPECT_GE(factor, 0.5f);
  EXPECT_LE(factor, 1.0f);
  EXPECT_NEAR(Size().y, kRestSize.y * factor, 1e-3f);
  Seconds(0.35f);
  EXPECT_GT(Size().x, 0.0f);
  EXPECT_LT(Size().x, kRestSize.x * factor);
  Seconds(0.4f);
  EXPECT_EQ(Size(), tp::Vec2(0, 0));
}

TEST_F(Glint, AHiddenGlintNeitherPulsesNorAgesAndGoesOnFromItsCounterWhenShown) {
  light->loopTime = 2.0f;
  light->timeCounter = 1.0f;
  node->SetActive(false);
  Seconds(5.0f);
  EXPECT_FLOAT_EQ(light->timeCounter, 1.0f);
  EXPECT_EQ(Size(), tp::Vec2(0, 0));

  node->SetActive(true);
  Seconds(0.5f);
  EXPECT_NEAR(light->timeCounter, 1.5f, 1e-3f);
  Seconds(0.6f);  // past the period: a pulse began and the counter started over
  EXPECT_LT(light->timeCounter, 0.2f);
  EXPECT_GT(Size().x, 0.0f);
}

// Screens leave by fading out or sliding away while they stay active: their glints rest too.
TEST_F(Glint, AGlintOutOfSightNeitherPulsesNorAges) {
  const std::function<void(bool)> hides[] = {
      [&](bool hidden) { node->Get<tp::Image>()->color.a = hidden ? 0.0f : 1.0f; },
      [&](bool hidden) { scene.root().Get<tp::OpacityGroup>()->alpha = hidden ? 0.0f : 1.0f; },
      [&](bool hidden) { node->rect().anchoredPosition = hidden ? tp::Vec2{5000, 0} : kRestPos; },
  };
  node->Add<tp::Image>();
  scene.root().Add<tp::OpacityGroup>();
  for (size_t i = 0; i < std::size(hides); ++i) {
    light->loopTime = 2.0f;
    light->timeCounter = 1.0f;
    hides[i](true);
    Seconds(3.0f);
    EXPECT_FLOAT_EQ(light->timeCounter, 1.0f) << i;
    EXPECT_EQ(tp::Tweens::ActiveCount(), 0) << i;
    hides[i](false);
    Seconds(1.1f);
    EXPECT_GT(Size().x, 0.0f) << "in sight again, it pulses: " << i;
    tp::Tweens::KillAll();
    node->rect().sizeDelta = tp::Vec2{0, 0};
  }
}

}  // namespace
