#include "progress/game_data.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <functional>
#include <memory>
#include <string>

#include "platform/log.h"
#include "platform/prefs.h"

namespace {
namespace fs = std::filesystem;

// A real store in a fresh folder, made the game's store for the test.
class GameDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tp::Log::SetEcho(false);
    tp::Log::TakeWarnings();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("tessaplot-gamedata-" + std::to_string(getpid()) + "-" + info->name());
    fs::remove_all(dir_);
    store_ = std::make_unique<tp::PrefStore>(dir_);
    tp::PrefStore::SetCurrent(store_.get());
  }
  void TearDown() override {
    tp::PrefStore::SetCurrent(nullptr);
    store_.reset();
    fs::remove_all(dir_);
    tp::Log::SetEcho(true);
  }

  tp::PrefStore& store() { return *store_; }

 private:
  fs::path dir_;
  std::unique_ptr<tp::PrefStore> store_;
};

struct FlagCase {
  const char* key;
  bool defaultValue;
  std::function<bool()> get;
  std::function<void()> setTrue;   // empty when the facade cannot write true
  std::function<void()> setFalse;  // empty when the facade cannot write false
};

TEST_F(GameDataTest, EveryFlagHasItsKeyDefaultAndReadsTrueOnlyForOne) {
  const std::string pack = "p3";
  const FlagCase cases[] = {
      {"liveMode", true, GameData1::IsLiveMode, [] { GameData1::SetLiveMode(true); },
       [] { GameData1::SetLiveMode(false); }},
      {"autoFill", true, GameData1::IsAutoFill, [] { GameData1::SetAutoFill(true); },
       [] { GameData1::SetAutoFill(false); }},
      {"sound", true, GameData1::GetIsSound, [] { GameData1::SetIsSound(true); },
       [] { GameData1::SetIsSound(false); }},
      {"vibrate", true, GameData1::GetIsVibrate, [] { GameData1::SetIsViBrate(true); },
       [] { GameData1::SetIsViBrate(false); }},
      {"finishTut", false, GameData1::IsFinishTutorial, GameData1::FinishTutorial, {}},
      {"firstSplash", true, GameData1::IsFirstSplash, {}, GameData1::FirstSplash},
      {"isLoginLB", false, GameData1::IsLoginedLB, GameData1::LoginLB, GameData1::NotLoginLB},
      {"p3unlocked", false, [&] { return GameData1::IsPackUnlocked(pack); },
       [&] { GameData1::SetPackUnlock(pack); }, {}},
      {"p3finished", false, [&] { return GameData1::IsPackFinish(pack); },
       [&] { GameData1::FinishPack(pack); }, {}},
      {"rewardp3", false, [&] { return GameData1::IsReceivedCompletePackReward(pack); },
       [&] { GameData1::ReceiveCompleteReward(pack); }, {}},
      {"isOld", false, GameData1::IsOldUser, GameData1::SetOldUser, {}},
      {"NotiEnable", false, GameData1::IsNotiEnable, GameData1::EnableNoti, {}},
      {"sharedFacebook", false, GameData1::IsSharedFacebook, GameData1::ShareFacebook, {}},
      {"sharedTwitter", false, GameData1::IsShareTwitter, GameData1::ShareTwitter, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_FALSE(store().HasKey(c.key));
    EXPECT_EQ(c.get(), c.defaultValue);
    if (c.setTrue) {
      c.setTrue();
      EXPECT_EQ(store().GetInt(c.key, -1), 1);
      EXPECT_TRUE(c.get());
    }
    if (c.setFalse) {
      c.setFalse();
      EXPECT_EQ(store().GetInt(c.key, -1), 0);
      EXPECT_FALSE(c.get());
    }
    store().SetInt(c.key, 2);
    EXPECT_FALSE(c.get()) << "only 1 is true";
    store().SetInt(c.key, -1);
    EXPECT_FALSE(c.get());
    store().SetInt(c.key, 1);
    EXPECT_TRUE(c.get());
  }
}

TEST_F(GameDataTest, CoinsStartAtHundredAndMaySpendBelowZero) {
  EXPECT_EQ(GameData1::GetGem(), 100);
  GameData1::IncreaseGem(20);
  EXPECT_EQ(store().GetInt("diamond"), 120);
  GameData1::IncreaseGem(-120);
  EXPECT_EQ(GameData1::GetGem(), 0);
  GameData1::IncreaseGem(-30);  // callers check the balance, the facade does not
  EXPECT_EQ(GameData1::GetGem(), -30);
}

// Coins and level counts written by something else must not wrap around when read or added to.
TEST_F(GameDataTest, CountsFromTheStoreStayWithinAnInt) {
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  struct Case {
    const char* key;
    int64_t stored;
    int64_t read;
  };
  for (const Case& c : {Case{"diamond", kMax + 5, kMax}, Case{"diamond", kMin - 5, kMin}, Case{"diamond", kMax - 10, kMax - 10},
                        Case{"p1level", kMax + 1, kMax}, Case{"p1level", -4, 0}}) {
    store().SetInt(c.key, c.stored);
    EXPECT_EQ(c.key == std::string("diamond") ? GameData1::GetGem() : GameData1::GetLevelFinish("p1"), c.read)
        << c.key << " " << c.stored;
  }
  store().SetInt("diamond", kMax - 10);
  GameData1::IncreaseGem(20);
  EXPECT_EQ(GameData1::GetGem(), kMax) << "a grant past the largest count stops there";
  GameData1::FinishLevel("p1");
  EXPECT_EQ(GameData1::GetLevelFinish("p1"), 0 + 1);
  store().SetInt("p1level", kMax);
  GameData1::FinishLevel("p1");
  EXPECT_EQ(GameData1::GetLevelFinish("p1"), kMax);
}

TEST_F(GameDataTest, FinishLevelCountsPerPackAndLogsTheNewCount) {
  EXPECT_EQ(GameData1::GetLevelFinish("p3"), 0);
  GameData1::FinishLevel("p3");
  GameData1::FinishLevel("p3");
  EXPECT_EQ(GameData1::GetLevelFinish("p3"), 2);
  EXPECT_EQ(store().GetInt("p3level"), 2);
  EXPECT_EQ(GameData1::GetLevelFinish("p4"), 0);
  EXPECT_EQ(tp::Log::TakeWarnings(), (std::vector<std::string>{"p3level1", "p3level2"}));
}

TEST_F(GameDataTest, SavedAttemptsLiveUnderIdAndIndexAndMayCollide) {
  EXPECT_EQ(GameData1::GetSaveGame("p3", 12), "");
  GameData1::SaveGame("p3", 12, "record one");
  EXPECT_EQ(store().GetString("p312"), "record one");
  EXPECT_EQ(GameData1::GetSaveGame("p3", 12), "record one");
  EXPECT_EQ(GameData1::GetSaveGame("p3", 1), "");

  // Ids ending in a digit share keys: the later save replaces the earlier one.
  GameData1::SaveGame("1", 23, "first");
  GameData1::SaveGame("12", 3, "second");
  EXPECT_EQ(GameData1::GetSaveGame("1", 23), "second");
}

TEST_F(GameDataTest, OldSaveGameKeyIsOnlyTestedAndCleared) {
  EXPECT_FALSE(GameData1::HasSaveGame());
  store().SetString("gameData", "");
  EXPECT_FALSE(GameData1::HasSaveGame());
  store().SetString("gameData", "x");
  EXPECT_TRUE(GameData1::HasSaveGame());
  GameData1::ClearSaveGame();
  EXPECT_FALSE(store().HasKey("gameData"));
}

}  // namespace
