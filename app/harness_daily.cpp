#include "app/harness_daily.h"

#include "daily/daily_puzzle.h"
#include "play/game_controller.h"
#include "screens/state_manager.h"

namespace tp {

namespace {

bool PlayingDaily(const std::string& screen) {
  const GameController* controller = GameController::instance();
  return (screen == "GAME" || screen == "COMPLETE") && controller && !controller->IsTutorial &&
         DailyPuzzle::IsDaily(controller->packData);
}

}  // namespace

void AddDailySnapshot(nlohmann::json& snapshot) {
  const StateManager* states = StateManager::instance();
  const DailyPuzzle* puzzle = DailyPuzzle::instance();
  if (states == nullptr || puzzle == nullptr) return;
  const std::string screen = states->CurrentStateName();
  const bool playing = PlayingDaily(screen);
  if (screen != "PACKSELECTION" && !playing) return;
  const daily::Day day = playing ? puzzle->PlayedDay() : DailyPuzzle::Today();
  const daily::Streak streak = DailyPuzzle::StoredStreak();
  snapshot["daily"] = {{"date", daily::DateText(day)},
                       {"solved", daily::IsSolved(streak, day)},
                       {"streak", daily::ShownDays(streak, day)}};
}

}  // namespace tp
