/*
 * Runs a daily puzzle from pool to payout. Play fills pack with the pictures unless it already
 * holds them, points the launcher at it and starts the level chosen by the date, remembering that
 * day in playedDay_. OnSolved later tests the remembered day against the stored streak, and on a
 * first solve pays and saves the new streak in one call. lastSolvePaid_ then selects the
 * completion caption, and revision_ lets a display that polls it notice the change.
 */
#include "daily/daily_puzzle.h"

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "platform/ui.h"
#include "play/game_controller.h"
#include "play/state_game.h"
#include "progress/pack_ui_element.h"
#include "rewards/currency_overlay.h"
#include "screens/state_manager.h"

namespace {

// A pool entry is two pictures of one number: "<NNN>a <name>" (the puzzle) and "<NNN>b <name>"
// (the result); the pictures come sorted by name.
bool SameEntry(const std::string& puzzle, const std::string& result) {
  // The index of the first non-digit is also the length of the number: 3 for "012a cat".
  const size_t number = puzzle.find_first_not_of("0123456789");
  return number != std::string::npos && number > 0 && result.size() > number && puzzle.compare(0, number, result, 0, number) == 0 &&
         puzzle[number] == 'a' && result[number] == 'b';
}

}  // namespace

daily::Day DailyPuzzle::Today() { return daily::DayOf(tp::Clock::UtcNow()); }

daily::Streak DailyPuzzle::StoredStreak() {
  const tp::PrefStore& store = tp::PrefStore::Current();
  // Without a stored day the default Streak carries kNever, which marks that there is no run to
  // continue.
  if (!store.HasKey(kSolvedDayKey)) return {};
  return {store.GetInt(kSolvedDayKey), store.GetInt(kStreakKey)};
}

bool DailyPuzzle::LoadPool() {
  if (!pack.levels.empty()) return true;
  std::vector<tp::Picture> pictures = tp::Resources::LoadPictures(kPoolFolder);
  for (size_t i = 0; i + 1 < pictures.size(); i += 2) {
    if (!SameEntry(pictures[i].name, pictures[i + 1].name)) {
      tp::Log::Error("Daily puzzle: " + pictures[i].name + " has no result picture beside it");
      // A half-filled pack would pass as loaded on the next call, so it is emptied.
      pack.levels.clear();
      return false;
    }
    pack.levels.push_back({std::make_shared<const tp::Picture>(std::move(pictures[i])),
                           std::make_shared<const tp::Picture>(std::move(pictures[i + 1]))});
  }
  if (pack.levels.empty()) tp::Log::Error("Daily puzzle: no puzzles in the pool");
  return !pack.levels.empty();
}

bool DailyPuzzle::Play() {
  GameController* controller = GameController::instance();
  StateManager* states = StateManager::instance();
  if (controller == nullptr || states == nullptr || launcher == nullptr || !LoadPool()) return false;
  // Read once, so the puzzle index and the date shown agree even if midnight passes during the
  // screen change.
  playedDay_ = Today();
  launcher->pack = &pack;
  states->LoadState("GAME");
  controller->LoadNewPicture(launcher, daily::PuzzleIndexOf(playedDay_, static_cast<int>(pack.levels.size())), false);
  if (controller->stateGame && controller->stateGame->LevelInfo)
    controller->stateGame->LevelInfo->text = "DAILY PUZZLE - " + daily::DateText(playedDay_);
  return true;
}

// The day is the one whose puzzle was played, even when the solve comes after midnight.
void DailyPuzzle::OnSolved() {
  // Cleared first, so a repeat solve or a failed payment falls back to the replay caption.
  lastSolvePaid_ = false;
  const std::optional<daily::Streak> next = daily::AfterSolve(StoredStreak(), PlayedDay());
  if (!next) return;
  if (!CurrencyOverlay::IncreaseGem(kPrize, {{kSolvedDayKey, next->lastSolved}, {kStreakKey, next->days}})) {
    tp::Log::Error("Daily puzzle: the prize could not be stored");
    return;
  }
  lastSolvePaid_ = true;
  ++revision_;
}

std::string DailyPuzzle::CompleteCaption(const std::string& replayCaption) const {
  return lastSolvePaid_ ? "Daily puzzle solved: +" + std::to_string(kPrize) : replayCaption;
}

void DailyPuzzle::RemapReferences(const tp::CloneMap& map) { map.Remap(launcher); }
