/*
 * Pure rules over a Streak value: callers pass in the day and store any result themselves.
 */
#include "daily/daily_streak.h"

namespace daily {

bool IsSolved(const Streak& streak, Day today) { return streak.lastSolved != Streak::kNever && streak.lastSolved >= today; }

int64_t ShownDays(const Streak& streak, Day today) {
  if (streak.lastSolved == Streak::kNever || streak.lastSolved < today - 1) return 0;
  return streak.days;
}

std::optional<Streak> AfterSolve(const Streak& streak, Day today) {
  if (IsSolved(streak, today)) return std::nullopt;
  // With lastSolved 100 and days 3, a solve on 101 gives {101, 4} and one on 102 gives {102, 1}.
  const bool continues = streak.lastSolved != Streak::kNever && streak.lastSolved == today - 1;
  return Streak{today, continues ? streak.days + 1 : 1};
}

}  // namespace daily
