#include "daily/daily_calendar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>

namespace {

using namespace std::chrono;

daily::Day DayOfDate(int y, unsigned m, unsigned d) { return sys_days{year{y} / m / d}.time_since_epoch().count(); }

TEST(DailyCalendar, AUtcDayRunsFromMidnightToMidnight) {
  const sys_days christmas{year{2026} / 12 / 25};
  EXPECT_EQ(daily::DayOf(christmas), DayOfDate(2026, 12, 25));
  EXPECT_EQ(daily::DayOf(christmas + hours{23} + minutes{59} + seconds{59}), DayOfDate(2026, 12, 25));
  EXPECT_EQ(daily::DayOf(christmas - seconds{1}), DayOfDate(2026, 12, 24));
  EXPECT_EQ(daily::DayOf(sys_days{year{1969} / 12 / 31} + hours{12}), -1);  // before 1970 too
}

TEST(DailyCalendar, DatesAreWrittenYearMonthDay) {
  EXPECT_EQ(daily::DateText(DayOfDate(2026, 1, 5)), "2026-01-05");
  EXPECT_EQ(daily::DateText(DayOfDate(2028, 2, 29)), "2028-02-29");
  EXPECT_EQ(daily::DateText(0), "1970-01-01");
}

TEST(DailyCalendar, EachDayTakesTheNextPuzzleAndThePoolComesRoundAgain) {
  constexpr int kPool = 153;
  const daily::Day first = DayOfDate(2026, 1, 1);
  EXPECT_EQ(daily::PuzzleIndexOf(first, kPool), 0);
  EXPECT_EQ(daily::PuzzleIndexOf(first + 1, kPool), 1);
  EXPECT_EQ(daily::PuzzleIndexOf(first + kPool, kPool), 0);
  EXPECT_EQ(daily::PuzzleIndexOf(first - 1, kPool), kPool - 1);  // a clock before the first day
  EXPECT_EQ(daily::PuzzleIndexOf(DayOfDate(2026, 1, 18), kPool), 17);
  EXPECT_EQ(daily::PuzzleIndexOf(first, 0), 0);

  // Three months from any day without a repeat.
  std::set<int> seen;
  for (daily::Day day = DayOfDate(2027, 11, 20); seen.size() < 92; ++day) {
    const int index = daily::PuzzleIndexOf(day, kPool);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, kPool);
    ASSERT_TRUE(seen.insert(index).second) << daily::DateText(day);
  }
}

}  // namespace
