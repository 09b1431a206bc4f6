/*
 * Turns a moment into a whole UTC day number, and that number into date text or a pool index by
 * arithmetic alone, with no stored state.
 */
#include "daily/daily_calendar.h"

#include <chrono>
#include <cstdio>

namespace daily {

namespace {

// The day the pool's first puzzle was the daily puzzle.
constexpr std::chrono::sys_days kFirstDay{std::chrono::year{2026} / 1 / 1};

}  // namespace

Day DayOf(tp::UtcTimePoint moment) {
  return std::chrono::floor<std::chrono::days>(moment).time_since_epoch().count();
}

std::string DateText(Day day) {
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()));
  return text;
}

int PuzzleIndexOf(Day day, int poolSize) {
  if (poolSize <= 0) return 0;
  const Day sinceFirst = day - kFirstDay.time_since_epoch().count();
  // The remainder keeps the sign of sinceFirst: in a pool of 5, the day before the first gives -1,
  // which becomes 4 below.
  const Day index = sinceFirst % poolSize;
  return static_cast<int>(index < 0 ? index + poolSize : index);
}

}  // namespace daily
