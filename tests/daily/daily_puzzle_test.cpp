#include "daily/daily_puzzle.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "progress/game_data.h"

namespace {
namespace fs = std::filesystem;
using namespace std::chrono;

// A real store in a fresh folder and a clock the test sets.
class DailyPuzzleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tp::Log::SetEcho(false);
    dir_ = fs::temp_directory_path() / ("tessaplot-daily-" + std::to_string(getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    store_ = std::make_unique<tp::PrefStore>(dir_);
    tp::PrefStore::SetCurrent(store_.get());
    tp::Clock::SetUtcSource([this] { return now_; });
  }
  void TearDown() override {
    tp::Clock::SetUtcSource({});
    tp::PrefStore::SetCurrent(nullptr);
    store_.reset();
    fs::remove_all(dir_);
    tp::Log::SetEcho(true);
  }

  void SetDate(int y, unsigned m, unsigned d, int hour = 12) { now_ = sys_days{year{y} / m / d} + hours{hour}; }
  // What a fresh start of the game reads back from the file.
  daily::Streak Reopened() {
    store_ = std::make_unique<tp::PrefStore>(dir_);
    tp::PrefStore::SetCurrent(store_.get());
    return DailyPuzzle::StoredStreak();
  }

  DailyPuzzle puzzle_;

 private:
  fs::path dir_;
  std::unique_ptr<tp::PrefStore> store_;
  tp::UtcTimePoint now_;
};

TEST_F(DailyPuzzleTest, TheFirstSolveOfADayPaysOnceAndTheRecordIsStoredWithTheCoins) {
  SetDate(2026, 3, 1);
  const int start = GameData1::GetGem();
  puzzle_.OnSolved();
  EXPECT_EQ(GameData1::GetGem(), start + DailyPuzzle::kPrize);
  EXPECT_EQ(puzzle_.CompleteCaption("again"), "Daily puzzle solved: +20");
  puzzle_.OnSolved();
  EXPECT_EQ(GameData1::GetGem(), start + DailyPuzzle::kPrize);
  EXPECT_EQ(puzzle_.CompleteCaption("again"), "again");

  const daily::Streak stored = Reopened();
  EXPECT_EQ(daily::DateText(stored.lastSolved), "2026-03-01");
  EXPECT_EQ(stored.days, 1);
  EXPECT_EQ(GameData1::GetGem(), start + DailyPuzzle::kPrize);
}

TEST_F(DailyPuzzleTest, ConsecutiveDaysGrowTheStreakAndAMissedDayStartsItAgain) {
  SetDate(2026, 2, 27);
  const int start = GameData1::GetGem();
  puzzle_.OnSolved();
  SetDate(2026, 2, 28, 23);
  puzzle_.OnSolved();
  SetDate(2026, 3, 1, 0);
  puzzle_.OnSolved();
  EXPECT_EQ(DailyPuzzle::StoredStreak().days, 3);
  SetDate(2026, 3, 3);
  puzzle_.OnSolved();
  EXPECT_EQ(DailyPuzzle::StoredStreak().days, 1);
  EXPECT_EQ(GameData1::GetGem(), start + 4 * DailyPuzzle::kPrize);
}

}  // namespace
