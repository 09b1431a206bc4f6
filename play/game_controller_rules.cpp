// What follows a square change: both clue lines re-evaluate, the finish test runs, the classic
// counter updates and the player hears and feels what happened; a refused square costs a life and
// flashes the board before it is corrected; classic mode keeps undo steps, one per gesture.
#include <algorithm>

#include "daily/daily_puzzle.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "play/game_controller.h"
#include "play/state_game.h"
#include "presentation/audio_system.h"
#include "presentation/extension_methods.h"
#include "presentation/vibrate_manager.h"
#include "progress/game_data.h"
#include "progress/pack_data.h"
#include "puzzle/cell.h"
#include "puzzle/cell_block.h"
#include "puzzle/grid.h"
#include "puzzle/picture_data.h"
#include "screens/state_level_complete.h"
#include "screens/state_manager.h"
#include "tutorial/tutorial_controller.h"

namespace {

constexpr const char* kTapSound = "Tile.Tap 1";
constexpr const char* kLineSound = "Complete Line. Correct 1";
constexpr const char* kFinishSound = "Complete Level";
constexpr const char* kMistakeSound = "Missed 1";
// The tutorial step at which painting is silent (the game paints for the player).
constexpr int32_t kSilentTutorialStep = 4;
// The last tutorial step of crossing: it ends when every blank square is crossed.
constexpr int32_t kLastCrossStep = 13;

// The mistake flash, in seconds from its start.
constexpr float kFlashIn = 0.3f;
constexpr float kFlashBackAt = 0.8f;
constexpr float kFlashBack = 0.3f;
constexpr float kCrossFadeIn = 0.5f;

void Haptic(HapticTypes type) {
  if (VibrateManager* haptics = VibrateManager::instance()) haptics->Haptic(type);
}

void StopMarkAnimation(Cell& cell) {
  if (cell.Mark) tp::Tweens::Kill(static_cast<const tp::Component*>(cell.Mark), false);
}

}  // namespace

void GameController::PlayTap() {
  AudioSystem::playEffect(kTapSound, 1.0f);
  Haptic(HapticTypes::LightImpact);
}

void GameController::OnCellUpdated(Cell& cell) {
  if (grid == nullptr) return;
  StopMarkAnimation(cell);
  attemptChanged_ = true;
  const bool colDone = grid->GetCol(cell.coord.x)->CompareRowMap();
  const bool rowDone = grid->GetRow(cell.coord.y)->CompareRowMap();
  _lastUpdated = cell.coord;
  CheckFinish();
  RefreshClassicModeData(false);
  const bool quiet = noSoundNextTouch;
  PlayFeedback(cell, colDone, rowDone);
  noSoundNextTouch = false;
  if (IsTutorial) {
    // A column finished while its row is not yet answers with a second tap.
    if (colDone && !rowDone && !quiet && !isResult) PlayTap();
    if (AdvanceTutorial(cell, rowDone)) return;
  }
  if (liveBalance <= 0 && !isResult)
    if (StateManager* states = StateManager::instance()) states->LoadPopup("OUTOFHEART");
}

// The tutorial moves on when a row is answered, when the step asks for any change at all, and
// when the last blank square is crossed; while a lesson shows arrows, painting the squares an
// arrow points at takes that arrow away.
bool GameController::AdvanceTutorial(const Cell& cell, bool rowDone) {
  TutorialController* tutorial = TutorialController::instance();
  if (tutorial == nullptr) return false;
  if (rowDone && !isResult) {
    tutorial->IncreaseTutorialIndex();
    if (isMarkMode) {
      AudioSystem::playEffect(kLineSound, 1.0f);
      Haptic(HapticTypes::MediumImpact);
    }
    if (tutorial->TutorialIndex() == kLastCrossStep && EveryBlankCrossed()) tutorial->IncreaseTutorialIndex();
    return true;
  }
  const int32_t step = tutorial->TutorialIndex();
  const int32_t x = cell.coord.x;
  switch (step) {
    case 2:
    case 4:
    case 5:
      tutorial->IncreaseTutorialIndex();
      return true;
    case 7:  // row 2: runs at x 0-1 and x 3-4
      if (x == 0 || x == 1) tutorial->DeactivateArrow(2);
      if (x == 3 || x == 4) tutorial->DeactivateArrow(3);
      return true;
    case 8:  // row 3: runs at x 0 and x 2-4
      if (x == 0) tutorial->DeactivateArrow(4);
      if (x >= 2 && x <= 4) tutorial->DeactivateArrow(5);
      return true;
    case kLastCrossStep:
      if (!EveryBlankCrossed()) return false;
      tutorial->IncreaseTutorialIndex();
      return true;
    default:
      return false;
  }
}

void GameController::PlayFeedback(Cell& cell, bool colDone, bool rowDone) {
  if (colDone || rowDone) {
    if (isResult) return;  // the finish sequence has its own
    if (!IsTutorial && cell.isSolid) {
      const bool wave = GesturePaints() || noSoundNextTouch;
      if (colDone && wave) grid->AnimateColumnSolved(*grid->GetCol(cell.coord.x), cell.coord.y);
      if (rowDone && wave) grid->AnimateColumnSolved(*grid->GetRow(cell.coord.y), cell.coord.x);
      if (!noSoundNextTouch) {
        AudioSystem::playEffect(kLineSound, 1.0f);
        Haptic(HapticTypes::MediumImpact);
      }
    } else if (!noSoundNextTouch) {
      PlayTap();
    }
    return;
  }
  if (TutorialStep() != kSilentTutorialStep && !noSoundNextTouch) PlayTap();
}

// Auto-fill crosses squares through the normal update path, so a board that is already complete
// reports every crossing: the level is finished by the first only.
void GameController::CheckFinish() {
  if (isResult || grid == nullptr || grid->columns.empty()) return;
  if (!std::all_of(grid->columns.begin(), grid->columns.end(), [](const CellBlock* l) { return l->isComplete; })) return;
  isResult = true;
  if (StateManager* states = StateManager::instance()) states->EnableShield();
  FinishPicture();
}

void GameController::FinishPicture() {
  Haptic(HapticTypes::MediumImpact);
  AudioSystem::playEffect(kFinishSound, 1.0f);
  if (ConfettiRain) {
    ConfettiRain->node().SetActive(true);
    ConfettiRain->Play();
  }
  if (stateGame) stateGame->OnComplete();

  std::shared_ptr<const tp::Picture> result;
  if (IsTutorial) {
    if (TutorialController* tutorial = TutorialController::instance()) tutorial->Finish();
    result = TutorialResult;
  } else if (packData && levelIndex >= 0 && levelIndex < static_cast<int32_t>(packData->levels.size())) {
    result = packData->levels[static_cast<size_t>(levelIndex)].result;
    if (DailyPuzzle::IsDaily(packData)) {
      if (DailyPuzzle* daily = DailyPuzzle::instance()) daily->OnSolved();
    } else if (!GameData1::IsPackFinish(packData->id)) {
      GameData1::FinishLevel(packData->id);
    }
  }
  // The level complete screen shows the result picture and the level's name made from it.
  if (auto* complete = dynamic_cast<StateLevelComplete*>(stateLevelComplete); complete && result) {
    if (complete->Preview) complete->Preview->texture = result;
    if (complete->Name) complete->Name->text = ExtensionMethods::GetNameOfLevel(result->name);
  }
  if (grid == nullptr) return;
  if (result) {
    grid->AnimateShowResult(PictureData(result), _lastUpdated);
  } else {
    tp::Log::Warning("FinishPicture: the level has no result picture");
    if (picture_) grid->AnimateShowResult(*picture_, _lastUpdated);
  }
}

void GameController::OnMistake(Cell& cell) {
  if (IsHeartlessMode) return;
  touchCanceled = true;
  if (IsTutorial) return;
  AudioSystem::playEffect(kMistakeSound, 1.0f);
  liveBalance = std::max(liveBalance - 1, 0);
  attemptChanged_ = true;
  ExplodeFieldFromCell(cell);
  if (stateGame) stateGame->OnMistake(liveBalance);
  Haptic(HapticTypes::MediumImpact);
}

void GameController::ExplodeFieldFromCell(Cell& cell) {
  isDisabledDrawing = true;
  StopMarkAnimation(cell);
  if (cell.Mark == nullptr || grid == nullptr) {
    isDisabledDrawing = false;
    return;
  }
  const tp::Color rest = cell.isSolid ? grid->solidColor : tp::Color::White();
  auto flash = tp::NewSequence();
  flash->Insert(0.0f, tp::ColorTo(*cell.Mark, grid->errorColor, kFlashIn)->SetEase(tp::Ease::InOutSine));
  flash->Insert(kFlashBackAt, tp::ColorTo(*cell.Mark, rest, kFlashBack)->SetEase(tp::Ease::InOutSine));
  if (!cell.isSolid && cell.Cross) {
    cell.Cross->node().SetActive(true);
    cell.Cross->color = grid->crossColor.WithAlpha(0.0f);  // not the cross pen's faint preview
    flash->Insert(kFlashBackAt, tp::FadeTo(*cell.Cross, 1.0f, kCrossFadeIn)->SetEase(tp::Ease::InOutSine));
  }
  Cell* square = &cell;
  flash->SetTarget(static_cast<const tp::Component*>(this));
  flash->OnComplete([this, square] { CorrectAfterFlash(*square); });
}

void GameController::CorrectAfterFlash(Cell& square) {
  if (!GameScreenInFront()) {
    waitingCorrection_ = &square;  // drawing stays off until it is applied
    return;
  }
  waitingCorrection_ = nullptr;
  isDisabledDrawing = false;
  noSoundNextTouch = true;
  square.SetStatus(square.isSolid ? CellStatus::Marked : CellStatus::Crossed);
}

void GameController::ApplyWaitingCorrection() {
  if (waitingCorrection_ != nullptr && GameScreenInFront()) CorrectAfterFlash(*waitingCorrection_);
}

bool GameController::GameScreenInFront() const {
  const StateManager* states = StateManager::instance();
  return states == nullptr || (states->CurrentStateName() == "GAME" && states->ShowingPopups().empty());
}

void GameController::AddCancellableAction(tp::Vec2i coord, CellStatus stt) {
  if (!IsHeartlessMode) return;
  if (startUndoSequence) {
    undoQueue.push_back({{coord, stt}});
    if (undoQueue.size() > kMaxUndoSteps) undoQueue.erase(undoQueue.begin());
    startUndoSequence = false;
    return;
  }
  if (undoQueue.empty()) return;
  UndoStep& step = undoQueue.back();
  if (std::none_of(step.begin(), step.end(), [coord](const auto& entry) { return entry.first == coord; }))
    step.emplace_back(coord, stt);
}

void GameController::OnClickUndo() {
  if (!IsHeartlessMode || isDisabledDrawing || isResult || undoQueue.empty() || grid == nullptr) return;
  const UndoStep step = std::move(undoQueue.back());
  undoQueue.pop_back();
  for (const auto& [coord, status] : step)
    if (grid->HasCell(coord)) grid->GetCell(coord.x, coord.y)->SetStateSilent(status);
  RefreshClassicModeData(false);
  for (CellBlock* line : grid->columns) line->CompareRowMap();
}

void GameController::ResetCancellableAction() {
  undoQueue.clear();
  startUndoSequence = true;
}
