#include "platform/clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace tp {
namespace {

TEST(TimeTest, ScaleZeroFreezesGameTimeButNotRealTime) {
  Time::Reset();
  Time::BeginFrame(0.5f);
  Time::SetTimeScale(0.0f);
  Time::BeginFrame(0.25f);

  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.25f);
  EXPECT_DOUBLE_EQ(Time::GameTime(), 0.5);
  EXPECT_DOUBLE_EQ(Time::RealTime(), 0.75);
  EXPECT_EQ(Time::FrameCount(), 2);

  Time::Reset();
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_DOUBLE_EQ(Time::RealTime(), 0.0);
  EXPECT_EQ(Time::TargetFrameRate(), 60);
}

TEST(ClockTest, UtcSourceCanBeReplacedAndRestored) {
  const UtcTimePoint fixed{std::chrono::seconds(1'700'000'000)};
  Clock::SetUtcSource([fixed] { return fixed; });
  EXPECT_EQ(Clock::UtcNow(), fixed);
  Clock::SetUtcSource({});
  EXPECT_GT(Clock::UtcNow(), fixed);
}

TEST(RandomTest, SameSeedRepeatsAndRangesHold) {
  auto draw = [] {
    std::vector<int> values;
    for (int i = 0; i < 50; ++i) values.push_back(Random::Range(-3, 4));
    return values;
  };
  Random::Seed(42);
  const std::vector<int> first = draw();
  Random::Seed(42);
  EXPECT_EQ(draw(), first);
  for (int v : first) {
    EXPECT_GE(v, -3);
    EXPECT_LT(v, 4);
  }
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  const float value = Random::Value();
  EXPECT_GE(value, 0.0f);
  EXPECT_LE(value, 1.0f);
  Random::Seed(0);
}

}  // namespace
}  // namespace tp
