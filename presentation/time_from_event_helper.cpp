#include "presentation/time_from_event_helper.h"

#include <algorithm>
#include <charconv>

#include "platform/log.h"
#include "platform/prefs.h"

namespace {

using namespace std::chrono;

// 100-nanosecond ticks, the unit of the stored encoding.
using Ticks = duration<int64_t, std::ratio<1, 10'000'000>>;

// Ticks from 0001-01-01 to 1970-01-01, the clock's epoch.
constexpr int64_t kTicksAtClockEpoch = 621'355'968'000'000'000;
constexpr int64_t kTickMask = (int64_t{1} << 62) - 1;
constexpr int64_t kKindUtc = int64_t{1} << 62;

// Day 1 is 1 January.
int DayOfYear(const year_month_day& date) {
  return (sys_days{date} - sys_days{date.year() / January / 1}).count() + 1;
}

year_month_day DateOf(TimeFromEventHelper::Moment moment) {
  return year_month_day{floor<days>(moment)};
}

void Tell(const TimeFromEventHelper::OnSkip& onSkip) {
  if (onSkip) onSkip();
}

}  // namespace

TimeFromEventHelper::Moment TimeFromEventHelper::Now() { return tp::Clock::UtcNow(); }

void TimeFromEventHelper::OnEventExecute(const std::string& key) {
  tp::PrefStore::Current().SetString(key, std::to_string(ToBinary(Now())));
}

TimeFromEventHelper::Duration TimeFromEventHelper::TimeFromEvent(const std::string& key) {
  const auto stored = StoredMoment(key);
  return stored ? Now() - *stored : Duration::zero();
}

TimeFromEventHelper::Moment TimeFromEventHelper::GetDateTimeExecuteEvent(const std::string& key) {
  return StoredMoment(key).value_or(Moment{});
}

bool TimeFromEventHelper::MeetConditionToExecuteNextEvent(const std::string& key, int waitingHours) {
  if (!StoredMoment(key)) return true;
  const Duration elapsed = TimeFromEvent(key);
  if (elapsed == Duration::zero()) return true;
  // A clock set back gives a negative time, below any positive wait.
  return duration<double, std::ratio<3600>>(elapsed).count() >= waitingHours;
}

bool TimeFromEventHelper::MeetConditionToExecuteNextEvent(const std::string& key,
                                                          const OnSkip& onSkip) {
  const auto stored = StoredMoment(key);
  if (!stored) return true;
  const year_month_day last = DateOf(*stored);
  const year_month_day now = DateOf(Now());

  if (now.year() > last.year()) {
    // From the last day of a year, 1 January is simply the next day.
    const bool lastWasYearsEnd = DayOfYear(last) == DayOfYear(last.year() / December / 31);
    if (!lastWasYearsEnd || DayOfYear(now) != 1) Tell(onSkip);
    return true;
  }
  if (now.year() < last.year()) return false;

  const int days = DayOfYear(now) - DayOfYear(last);
  if (days == 1) return true;
  if (days < 1) return false;  // the same day, or a moment still ahead of a clock set back
  Tell(onSkip);
  return true;
}

int64_t TimeFromEventHelper::ToBinary(Moment moment) {
  const int64_t ticks = floor<Ticks>(moment.time_since_epoch()).count() + kTicksAtClockEpoch;
  return (ticks & kTickMask) | kKindUtc;
}

TimeFromEventHelper::Moment TimeFromEventHelper::FromBinary(int64_t binary) {
  // The clock spans a few centuries around 1970; moments beyond it are held at its ends.
  // Where the clock counts in units coarser than ticks, its ends lie beyond the ticks' own.
  constexpr auto inTicks = [](Duration end) {
    using Exact = std::chrono::duration<long double, Ticks::period>;
    const auto exact = std::chrono::duration_cast<Exact>(end);
    if (exact <= Exact(Ticks::min())) return Ticks::min();
    if (exact >= Exact(Ticks::max())) return Ticks::max();
    return duration_cast<Ticks>(end);
  };
  constexpr Ticks kEarliest = inTicks(Duration::min()) + Ticks{1};
  constexpr Ticks kLatest = inTicks(Duration::max()) - Ticks{1};
  const Ticks sinceEpoch = std::clamp(Ticks{(binary & kTickMask) - kTicksAtClockEpoch}, kEarliest, kLatest);
  return Moment{duration_cast<Duration>(sinceEpoch)};
}

std::optional<TimeFromEventHelper::Moment> TimeFromEventHelper::StoredMoment(const std::string& key) {
  tp::PrefStore& store = tp::PrefStore::Current();
  if (!store.HasKey(key)) return std::nullopt;
  // Only OnEventExecute writes these keys, so anything else is damage: the event counts as never
  // having happened, and the next OnEventExecute writes a good moment over it.
  const std::string text = store.GetString(key);
  int64_t binary = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
    tp::Log::Warning("The moment stored under " + key + " is not a number (\"" + text +
                     "\"); counted as never happened");
    return std::nullopt;
  }
  return FromBinary(binary);
}
