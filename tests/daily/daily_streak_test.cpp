#include "daily/daily_streak.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using daily::Streak;

constexpr daily::Day kToday = 20000;

TEST(DailyStreak, ASolveMovesTheRunOnOnlyOnTheFirstSolveOfANewDay) {
  struct Case {
    const char* what;
    Streak before;
    std::optional<Streak> after;  // nothing: no pay, no change
    bool solvedBefore;
    int64_t shownBefore;
  };
  const Case cases[] = {
      {"first solve ever", {}, Streak{kToday, 1}, false, 0},
      {"same day again", {kToday, 4}, std::nullopt, true, 4},
      {"the next day", {kToday - 1, 4}, Streak{kToday, 5}, false, 4},
      {"after a missed day", {kToday - 2, 4}, Streak{kToday, 1}, false, 0},
      {"long after", {kToday - 400, 9}, Streak{kToday, 1}, false, 0},
      // The clock went back before the last solve: nothing pays twice and the run is kept.
      {"clock went back", {kToday + 3, 6}, std::nullopt, true, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(daily::AfterSolve(c.before, kToday), c.after);
    EXPECT_EQ(daily::IsSolved(c.before, kToday), c.solvedBefore);
    EXPECT_EQ(daily::ShownDays(c.before, kToday), c.shownBefore);
    if (c.after) {
      EXPECT_TRUE(daily::IsSolved(*c.after, kToday));
      EXPECT_EQ(daily::ShownDays(*c.after, kToday), c.after->days);
    }
  }
}

TEST(DailyStreak, TheRunShowsThroughTheNextDayAndEndsAfterAMissedOne) {
  const Streak streak{kToday, 3};
  EXPECT_EQ(daily::ShownDays(streak, kToday + 1), 3);
  EXPECT_FALSE(daily::IsSolved(streak, kToday + 1));
  EXPECT_EQ(daily::ShownDays(streak, kToday + 2), 0);
}

}  // namespace
