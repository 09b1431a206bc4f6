#include "platform/clock.h"

#include <cstdio>
#include <ctime>
#include <mutex>
#include <random>
#include <utility>

namespace tp {
namespace {

constexpr int kDefaultFrameRate = 60;

struct TimeState {
  float delta = 0.0f;
  float unscaledDelta = 0.0f;
  float scale = 1.0f;
  double gameTime = 0.0;
  double realTime = 0.0;
  int64_t frameCount = 0;
  int targetFrameRate = kDefaultFrameRate;
};

TimeState& TimeNow() {
  static TimeState state;
  return state;
}

// The UTC source may be swapped by the headless backend while a callback thread asks for the
// time, so it sits behind a mutex.
struct UtcSource {
  std::mutex mutex;
  std::function<UtcTimePoint()> source;
};

UtcSource& Utc() {
  static UtcSource utc;
  return utc;
}

std::mt19937& Generator() {
  static std::mt19937 generator(0);
  return generator;
}

}  // namespace

float Time::DeltaTime() { return TimeNow().delta; }
float Time::UnscaledDeltaTime() { return TimeNow().unscaledDelta; }
double Time::GameTime() { return TimeNow().gameTime; }
double Time::RealTime() { return TimeNow().realTime; }
int64_t Time::FrameCount() { return TimeNow().frameCount; }
float Time::TimeScale() { return TimeNow().scale; }
void Time::SetTimeScale(float scale) { TimeNow().scale = scale; }
int Time::TargetFrameRate() { return TimeNow().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { TimeNow().targetFrameRate = fps; }

void Time::BeginFrame(float realDelta) {
  TimeState& t = TimeNow();
  t.unscaledDelta = realDelta;
  t.delta = realDelta * t.scale;
  t.gameTime += t.delta;
  t.realTime += realDelta;
  ++t.frameCount;
}

void Time::Reset() { TimeNow() = TimeState{}; }

UtcTimePoint Clock::UtcNow() {
  UtcSource& utc = Utc();
  std::lock_guard lock(utc.mutex);
  return utc.source ? utc.source() : SystemUtcNow();
}

void Clock::SetUtcSource(std::function<UtcTimePoint()> source) {
  UtcSource& utc = Utc();
  std::lock_guard lock(utc.mutex);
  utc.source = std::move(source);
}

void Random::Seed(uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) {
    return minInclusive;
  }
  std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
  return distribution(Generator());
}

float Random::Value() {
  // Dividing by the generator's maximum keeps both ends, 0 and 1, reachable.
  const double raw = Generator()();
  return static_cast<float>(raw / static_cast<double>(std::mt19937::max()));
}

namespace {

// Seconds since 1970 (any year gmtime can name) and the milliseconds into that second.
std::string FormatUtc(std::time_t seconds, int millis, bool withMillis) {
  std::tm utc{};
  char text[48] = "?";
  if (gmtime_r(&seconds, &utc) == nullptr) return text;
  const size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  if (withMillis)
    std::snprintf(text + length, sizeof text - length, ".%03dZ", millis);
  else
    std::snprintf(text + length, sizeof text - length, "Z");
  return text;
}

}  // namespace

std::string Clock::WallUtcText() {
  // Straight from the system: its seconds hold any year, where the clock type's end in 2262.
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return FormatUtc(now.tv_sec, static_cast<int>(now.tv_nsec / 1'000'000), true);
}

std::string Clock::UtcText(UtcTimePoint moment, bool milliseconds) {
  using namespace std::chrono;
  // Whole seconds rounded down, so that a moment before 1970 has its milliseconds counted forward.
  const auto whole = floor<seconds>(moment.time_since_epoch());
  const auto millis = duration_cast<std::chrono::milliseconds>(moment.time_since_epoch() - whole).count();
  return FormatUtc(static_cast<std::time_t>(whole.count()), static_cast<int>(millis), milliseconds);
}

UtcTimePoint Clock::SystemUtcNow() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return UtcFromSeconds(now.tv_sec, now.tv_nsec);
}

UtcTimePoint Clock::UtcFromSeconds(int64_t seconds, int64_t nanoseconds) {
  using Rep = UtcTimePoint::duration::rep;
  using Ratio = UtcTimePoint::duration::period;
  static_assert(Ratio::num == 1, "the clock counts fractions of a second");
  const int64_t nanosPerUnit = 1'000'000'000 / Ratio::den;
  Rep count = 0;
  if (__builtin_mul_overflow(seconds, static_cast<Rep>(Ratio::den), &count) ||
      __builtin_add_overflow(count, nanoseconds / nanosPerUnit, &count)) {
    return seconds < 0 ? UtcTimePoint::min() : UtcTimePoint::max();
  }
  return UtcTimePoint(UtcTimePoint::duration(count));
}

UtcTimePoint Clock::UtcAfter(UtcTimePoint start, double seconds) {
  using Duration = UtcTimePoint::duration;
  const double units = seconds * static_cast<double>(Duration::period::den) / static_cast<double>(Duration::period::num);
  // Beyond what the clock can hold (or not a number): the end that way.
  if (!(units > -9.2e18 && units < 9.2e18)) return units < 0 ? UtcTimePoint::min() : UtcTimePoint::max();
  Duration::rep count = 0;
  if (__builtin_add_overflow(start.time_since_epoch().count(), static_cast<Duration::rep>(units), &count))
    return units < 0 ? UtcTimePoint::min() : UtcTimePoint::max();
  return UtcTimePoint(Duration(count));
}

}  // namespace tp
