#pragma once
// Everything the game remembers between launches, one getter and one setter per fact, each
// reading or writing one key of the preference store when it is called. Nothing is cached, so a
// value written by one screen is seen at once by every other.
//
// Flags are integers that read true exactly when the stored value is 1; they are written as 1 or
// 0. Per-pack keys join the pack id and a word without a separator: "<id>level",
// "<id>unlocked", "<id>finished", "reward<id>". A saved attempt lives under "<id><level index>".

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class GameData1 {
 public:
  GameData1() = delete;

  // Settings.
  static bool IsLiveMode();  // default on
  static void SetLiveMode(bool isLiveMode);
  static bool IsAutoFill();  // default on
  static void SetAutoFill(bool isAutoFill);
  static bool GetIsSound();  // default on
  static void SetIsSound(bool isSound);
  static bool GetIsVibrate();  // default on
  static void SetIsViBrate(bool isVibrate);

  // First run and tutorial.
  static bool IsFinishTutorial();
  static void FinishTutorial();
  static bool IsFirstSplash();  // the first-run panel still has to be accepted; default true
  static void FirstSplash();    // accepted

  // Leaderboard sign-in.
  static bool IsLoginedLB();
  static void LoginLB();
  static void NotLoginLB();

  // Coins: 100 on a fresh installation. A negative amount spends; callers check the balance.
  static int GetGem();
  static void IncreaseGem(int amount);

  // Pack progress. The level counter is both the levels finished and the next level to play.
  static int GetLevelFinish(const std::string& packID);
  static void FinishLevel(const std::string& packID);
  static bool IsPackUnlocked(const std::string& packID);
  static void SetPackUnlock(const std::string& packID);
  // Pays `price` coins for the pack and unlocks it in one store transaction. False, and nothing
  // paid or unlocked, when the coins do not reach or the store could not write.
  static bool BuyPack(const std::string& packID, int price);
  // Adds `coins` and writes `alongside` in one store transaction: a prize and the record of what
  // earned it are on disk together or not at all. False, and nothing written, when the store
  // could not write.
  static bool IncreaseGemWith(int coins, const std::vector<std::pair<std::string, int64_t>>& alongside);
  static bool IsPackFinish(const std::string& packID);
  static void FinishPack(const std::string& packID);
  static bool IsReceivedCompletePackReward(const std::string& packID);
  static void ReceiveCompleteReward(const std::string& packID);
  // Pays a finished pack's `coins` and records the reward as received in one store transaction,
  // so that a game ended in between can neither lose the gift nor pay it twice.
  static bool ClaimCompleteReward(const std::string& packID, int coins);

  // The saved attempt at one level; empty when there is none.
  static std::string GetSaveGame(const std::string& packID, int levelIndex);
  static void SaveGame(const std::string& packID, int levelIndex, const std::string& gamedata);

  // Facts kept for older installations; no screen reads or writes them.
  static bool IsOldUser();
  static void SetOldUser();
  static bool IsNotiEnable();
  static void EnableNoti();
  static bool IsSharedFacebook();
  static void ShareFacebook();
  static bool IsShareTwitter();
  static void ShareTwitter();
  static bool HasSaveGame();
  static void ClearSaveGame();
};
