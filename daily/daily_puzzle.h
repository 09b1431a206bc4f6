#pragma once
// The daily puzzle: one puzzle of the shipped pool (assets/daily) for each UTC day of the game's
// clock, played on the game screen like a level of a pack with the id "daily". The first solve of
// a day's puzzle pays kPrize coins and extends the run of consecutive days; the coins and the
// new record are written in one store transaction, so a crash can neither pay twice nor lose
// the run. A daily puzzle adds nothing to any pack's progress and earns no star.

#include <cstdint>
#include <string>

#include "daily/daily_streak.h"
#include "platform/scene_singleton.h"
#include "progress/pack_data.h"

class PackUIElement;

class DailyPuzzle : public tp::SceneSingleton<DailyPuzzle> {
  TP_COMPONENT(DailyPuzzle)
 public:
  static constexpr const char* kPackId = "daily";
  static constexpr const char* kPoolFolder = "daily";
  static constexpr int kPrize = 20;
  // The store's keys: the last solved day (days since 1970-01-01) and the run of days ending there.
  static constexpr const char* kSolvedDayKey = "dailySolvedDay";
  static constexpr const char* kStreakKey = "dailyStreak";

  // Designer reference: the element the game controller starts levels from; its pack is `pack`.
  PackUIElement* launcher = nullptr;
  // The pool as a pack: one level per pool entry, in pool order. Read on the first play.
  PackData pack{"Daily puzzle", kPackId, {}};

  static bool IsDaily(const PackData* played) { return played != nullptr && played->id == kPackId; }

  // Today on the game's clock.
  static daily::Day Today();
  static daily::Streak StoredStreak();

  // Switches to the game screen with today's puzzle. False (and an error logged) without a pool.
  bool Play();
  // The board of the daily puzzle was solved: the first solve of its day pays and moves the run on.
  void OnSolved();

  // What the level complete screen says after a daily puzzle: the prize when this solve was paid,
  // else `replayCaption`.
  std::string CompleteCaption(const std::string& replayCaption) const;

  // The day whose puzzle the game screen shows or showed last; today before the first play.
  daily::Day PlayedDay() const { return playedDay_ == daily::Streak::kNever ? Today() : playedDay_; }
  // Changes whenever a solve was recorded, so that what shows the record knows to look again.
  int Revision() const { return revision_; }

  void RemapReferences(const tp::CloneMap& map) override;

 private:
  bool LoadPool();

  daily::Day playedDay_ = daily::Streak::kNever;
  int revision_ = 0;
  bool lastSolvePaid_ = false;
};
