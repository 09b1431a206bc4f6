#include "platform/clock.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless_backend.h"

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

// Moments at the clock's edges: written right before 1970, and held at the ends of what the clock
// holds instead of wrapping into another century.
TEST(ClockTest, MomentsAtTheEdgesAreWrittenRightAndNeverWrap) {
  using namespace std::chrono;
  const UtcTimePoint before1970 = UtcTimePoint(seconds(-2147483648LL)) + milliseconds(317);
  EXPECT_EQ(Clock::UtcText(before1970), "1901-12-13T20:45:52.317Z");
  EXPECT_EQ(Clock::UtcText(before1970, false), "1901-12-13T20:45:52Z");
  EXPECT_EQ(Clock::UtcText(UtcTimePoint(milliseconds(-1))), "1969-12-31T23:59:59.999Z");

  EXPECT_EQ(Clock::UtcFromSeconds(1'700'000'000, 5), UtcTimePoint(seconds(1'700'000'000)) + nanoseconds(5));
  EXPECT_EQ(Clock::UtcFromSeconds(int64_t{1} << 40), UtcTimePoint::max());
  EXPECT_EQ(Clock::UtcFromSeconds(-(int64_t{1} << 40)), UtcTimePoint::min());
  EXPECT_EQ(Clock::UtcText(UtcTimePoint::max()).substr(0, 10), "2262-04-11");

  const UtcTimePoint late = UtcTimePoint::max() - seconds(1);
  EXPECT_EQ(Clock::UtcAfter(late, 10.0), UtcTimePoint::max());
  EXPECT_EQ(Clock::UtcAfter(UtcTimePoint::min() + seconds(1), -10.0), UtcTimePoint::min());
  EXPECT_EQ(Clock::UtcAfter(late, 1e300), UtcTimePoint::max());
  EXPECT_EQ(Clock::UtcAfter(UtcTimePoint(seconds(100)), 0.5), UtcTimePoint(milliseconds(100500)));
}

TEST(ClockTest, TheHarnessClockStaysAtTheClocksEndInsteadOfWrapping) {
  headless::Backend backend;
  backend.SetUtc(UtcTimePoint::max() - std::chrono::seconds(1));
  for (int frame = 0; frame < 120; ++frame) backend.AdvanceFrame();
  EXPECT_EQ(Clock::UtcNow(), UtcTimePoint::max());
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
