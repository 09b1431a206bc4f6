#include "progress/game_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/log.h"
#include "platform/prefs.h"

namespace {

tp::PrefStore& Store() { return tp::PrefStore::Current(); }

bool GetFlag(const std::string& key, bool defaultValue) {
  return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
}
void SetFlag(const std::string& key, bool value) { Store().SetInt(key, value ? 1 : 0); }

// Coins and finished levels never pass what an int holds, whatever the store says: a value
// written by something else must not wrap around when the game adds to it.
// Finished levels are never negative; coins may be (spending callers check the balance first).
int ClampToInt(int64_t value, int64_t lowest) {
  return static_cast<int>(std::clamp<int64_t>(value, lowest, std::numeric_limits<int32_t>::max()));
}
int ClampCount(int64_t value) { return ClampToInt(value, 0); }
int ClampCoins(int64_t value) { return ClampToInt(value, std::numeric_limits<int32_t>::min()); }

int GetCount(const std::string& key, int defaultValue = 0) { return ClampCount(Store().GetInt(key, defaultValue)); }

const std::string kDiamond = "diamond";
constexpr int kStartingCoins = 100;

std::string LevelKey(const std::string& packID) { return packID + "level"; }
std::string UnlockedKey(const std::string& packID) { return packID + "unlocked"; }
std::string FinishedKey(const std::string& packID) { return packID + "finished"; }
std::string RewardKey(const std::string& packID) { return "reward" + packID; }
// Ids ending in a digit can share keys ("1" + 23 and "12" + 3); the stored records keep this form.
std::string SaveKey(const std::string& packID, int levelIndex) {
  return packID + std::to_string(levelIndex);
}

}  // namespace

bool GameData1::IsLiveMode() { return GetFlag("liveMode", true); }
void GameData1::SetLiveMode(bool isLiveMode) { SetFlag("liveMode", isLiveMode); }
bool GameData1::IsAutoFill() { return GetFlag("autoFill", true); }
void GameData1::SetAutoFill(bool isAutoFill) { SetFlag("autoFill", isAutoFill); }
bool GameData1::GetIsSound() { return GetFlag("sound", true); }
void GameData1::SetIsSound(bool isSound) { SetFlag("sound", isSound); }
bool GameData1::GetIsVibrate() { return GetFlag("vibrate", true); }
void GameData1::SetIsViBrate(bool isVibrate) { SetFlag("vibrate", isVibrate); }

bool GameData1::IsFinishTutorial() { return GetFlag("finishTut", false); }
void GameData1::FinishTutorial() { SetFlag("finishTut", true); }
bool GameData1::IsFirstSplash() { return GetFlag("firstSplash", true); }
void GameData1::FirstSplash() { SetFlag("firstSplash", false); }

bool GameData1::IsLoginedLB() { return GetFlag("isLoginLB", false); }
void GameData1::LoginLB() { SetFlag("isLoginLB", true); }
void GameData1::NotLoginLB() { SetFlag("isLoginLB", false); }

int GameData1::GetGem() { return ClampCoins(Store().GetInt(kDiamond, kStartingCoins)); }
void GameData1::IncreaseGem(int amount) { Store().SetInt(kDiamond, ClampCoins(int64_t{GetGem()} + amount)); }

int GameData1::GetLevelFinish(const std::string& packID) { return GetCount(LevelKey(packID)); }
void GameData1::FinishLevel(const std::string& packID) {
  const int finished = ClampCount(int64_t{GetLevelFinish(packID)} + 1);
  Store().SetInt(LevelKey(packID), finished);
  tp::Log::Warning(LevelKey(packID) + std::to_string(finished));
}
bool GameData1::BuyPack(const std::string& packID, int price) {
  const int coins = GetGem();
  if (price < 0 || coins < price) return false;
  return Store().SetInts({{kDiamond, coins - price}, {UnlockedKey(packID), 1}});
}
bool GameData1::IncreaseGemWith(int coins, const std::vector<std::pair<std::string, int64_t>>& alongside) {
  std::vector<std::pair<std::string, int64_t>> values{{kDiamond, ClampCoins(int64_t{GetGem()} + coins)}};
  values.insert(values.end(), alongside.begin(), alongside.end());
  return Store().SetInts(values);
}
bool GameData1::IsPackUnlocked(const std::string& packID) { return GetFlag(UnlockedKey(packID), false); }
void GameData1::SetPackUnlock(const std::string& packID) { SetFlag(UnlockedKey(packID), true); }
bool GameData1::IsPackFinish(const std::string& packID) { return GetFlag(FinishedKey(packID), false); }
void GameData1::FinishPack(const std::string& packID) { SetFlag(FinishedKey(packID), true); }
bool GameData1::IsReceivedCompletePackReward(const std::string& packID) {
  return GetFlag(RewardKey(packID), false);
}
void GameData1::ReceiveCompleteReward(const std::string& packID) { SetFlag(RewardKey(packID), true); }
bool GameData1::ClaimCompleteReward(const std::string& packID, int coins) {
  return Store().SetInts({{kDiamond, ClampCoins(int64_t{GetGem()} + coins)}, {RewardKey(packID), 1}});
}

std::string GameData1::GetSaveGame(const std::string& packID, int levelIndex) {
  return Store().GetString(SaveKey(packID, levelIndex));
}
void GameData1::SaveGame(const std::string& packID, int levelIndex, const std::string& gamedata) {
  Store().SetString(SaveKey(packID, levelIndex), gamedata);
}

bool GameData1::IsOldUser() { return GetFlag("isOld", false); }
void GameData1::SetOldUser() { SetFlag("isOld", true); }
bool GameData1::IsNotiEnable() { return GetFlag("NotiEnable", false); }
void GameData1::EnableNoti() { SetFlag("NotiEnable", true); }
bool GameData1::IsSharedFacebook() { return GetFlag("sharedFacebook", false); }
void GameData1::ShareFacebook() { SetFlag("sharedFacebook", true); }
bool GameData1::IsShareTwitter() { return GetFlag("sharedTwitter", false); }
void GameData1::ShareTwitter() { SetFlag("sharedTwitter", true); }
bool GameData1::HasSaveGame() { return !Store().GetString("gameData").empty(); }
void GameData1::ClearSaveGame() { Store().DeleteKey("gameData"); }
