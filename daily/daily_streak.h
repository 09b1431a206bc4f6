#pragma once
// What the player has done with the daily puzzles: the last UTC day whose puzzle they solved and
// the run of consecutive days that ends there. A solve on the day after the last one lengthens
// the run; a solve after a missed day starts it again at 1. Only the first solve of a day pays:
// a day at or before the last solved one (the same day again, or a clock turned back) pays
// nothing and changes nothing, so turning the clock back neither pays twice nor breaks a run.

#include <cstdint>
#include <optional>

#include "daily/daily_calendar.h"

namespace daily {

struct Streak {
  static constexpr Day kNever = INT64_MIN;
  Day lastSolved = kNever;
  int64_t days = 0;  // consecutive days ending with lastSolved

  bool operator==(const Streak&) const = default;
};

// Today's puzzle counts as solved (also when the clock reads a day before the last solve).
bool IsSolved(const Streak& streak, Day today);
// The run as the card shows it today: still alive while today's or yesterday's puzzle is solved,
// else 0 (the next solve starts a new run).
int64_t ShownDays(const Streak& streak, Day today);
// The record after solving today's puzzle; nothing when this solve pays nothing.
std::optional<Streak> AfterSolve(const Streak& streak, Day today);

}  // namespace daily
