// The saved attempt: written when the app goes to the background, when the player leaves the
// game screen by the top bar and soon after every move, read back when the same level opens again; and the restart, which
// plays the same puzzle afresh in the current mode setting.
#include <string>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "play/game_controller.h"
#include "play/saved_game.h"
#include "play/state_game.h"
#include "progress/game_data.h"
#include "progress/pack_data.h"
#include "puzzle/cell_block.h"
#include "puzzle/cell_status.h"
#include "puzzle/grid.h"
#include "puzzle/picture_data.h"
#include "screens/state_manager.h"

std::string GameController::BuildSaveRecord() const {
  std::string map;
  for (int32_t y = 0; y < grid->size.y; ++y) map += grid->GetRow(y)->GetRowData();
  return SavedGame::Format(liveBalance, LevelDurationTime(), _hintBalance, map, IsHeartlessMode);
}

void GameController::SaveCurrentGame() {
  if (IsTutorial || isResult || liveBalance <= 0) return;
  if (packData == nullptr || picture_ == nullptr || grid == nullptr) return;
  GameData1::SaveGame(packData->id, levelIndex, BuildSaveRecord());
}

// Live mode corrects every wrong move at once and cannot erase, so its board never holds a
// painted empty square or a crossed solid one: such a record could never be finished.
bool GameController::IsPossibleLiveBoard(const std::string& stateMap) const {
  if (picture_ == nullptr || stateMap.size() != picture_->cells.size()) return false;
  for (size_t i = 0; i < stateMap.size(); ++i) {
    const bool solid = picture_->cells[i];
    if (solid ? IsCrossedLetter(stateMap[i]) : IsPaintedLetter(stateMap[i])) return false;
  }
  return true;
}

// A damaged record (it was not written by this game, the level changed shape, or it holds a
// board live mode cannot reach) is left in the store as it is until the next save replaces it;
// the level starts afresh.
bool GameController::RestoreSavedGame(const std::string& record) {
  const std::optional<SavedGame> saved = SavedGame::Parse(record, grid->size);
  if (!saved || (!saved->IsHeartless() && !IsPossibleLiveBoard(saved->stateMap))) {
    tp::Log::Warning("The saved game " + packData->id + std::to_string(levelIndex) +
                     " is damaged; the level starts afresh");
    return false;
  }
  const auto& field = saved->fields;
  tp::Log::Warning("pack: " + packData->name + "\n" + "level: " + std::to_string(levelIndex) + "\n" +
                   "liveBalance: " + field[0] + "\nduration: " + field[1] + "\nhintBalance: " + field[2] +
                   "\ngameData: " + field[3] + "\n" + "isLiveMode: " + (saved->IsHeartless() ? "False" : "True"));
  IsHeartlessMode = saved->IsHeartless();
  SetupForHeartlessState();
  _levelStartedTimestamp = tp::Time::RealTime() - saved->durationSeconds;
  grid->SetupStatesMap(saved->stateMap);
  liveBalance = saved->liveBalance;
  if (stateGame) stateGame->OnAddLives(liveBalance);
  tp::Log::Warning(std::to_string(liveBalance));
  return true;
}

void GameController::ReloadPicture() {
  if (picture_ == nullptr || grid == nullptr) return;
  tp::Tweens::Kill(static_cast<const tp::Component*>(this));  // a mistake flash in progress
  waitingCorrection_ = nullptr;
  isDisabledDrawing = false;
  IsHeartlessMode = !GameData1::IsLiveMode();
  _levelStartedTimestamp = tp::Time::RealTime();
  SetupForHeartlessState();
  grid->SetupForData(*picture_);
  isDisabledDrawing = false;
  isResult = false;
  AddMoreLives(kMaxLives);
  AddStartCrosses(0.0f);
  SetMode(true);
  if (stateGame) stateGame->OnLoadNewPic(false);
  if (!IsHeartlessMode) grid->CheckAndAutoFill();
  attemptChanged_ = false;
}

// Only an attempt on the game screen is saved: after Home the record already holds the attempt
// as it was left, and the time spent away from the board is not playing time.
void GameController::OnApplicationPause(bool paused) {
  if (!paused || isResult || !isActiveAndEnabled()) return;
  const StateManager* states = StateManager::instance();
  if (states && states->CurrentStateName() == "GAME") SaveCurrentGame();
}

void GameController::Update() {
  ApplyWaitingCorrection();
  ReadDeveloperKeys();
  KeepAttemptAfterMoves();
}

void GameController::KeepAttemptAfterMoves() {
  if (!attemptChanged_ || IsStrokeDown()) return;
  const double now = tp::Time::RealTime();
  if (now - attemptKeptAt_ < kKeepAttemptSeconds) return;
  attemptChanged_ = false;
  attemptKeptAt_ = now;
  const StateManager* states = StateManager::instance();
  if (states && states->CurrentStateName() == "GAME") SaveCurrentGame();
}

// F finishes the puzzle, S saves the attempt, A applies the level's saved board.
void GameController::ReadDeveloperKeys() {
  if (picture_ == nullptr || grid == nullptr) return;
  if (tp::Input::GetKeyDown(tp::Key::F)) FinishPicture();
  if (tp::Input::GetKeyDown(tp::Key::S)) SaveCurrentGame();
  if (tp::Input::GetKeyDown(tp::Key::A) && packData) {
    const std::string record = GameData1::GetSaveGame(packData->id, levelIndex);
    tp::Log::Warning(record);
    if (const auto saved = SavedGame::Parse(record, grid->size)) grid->SetupStatesMap(saved->stateMap);
  }
}
