// Loading a level, the two play modes, the pen and hint switches, the lives and the counters the
// game screen shows.
#include "play/game_controller.h"

#include <algorithm>
#include <string>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "play/state_game.h"
#include "progress/game_data.h"
#include "progress/pack_data.h"
#include "progress/pack_manager.h"
#include "progress/pack_ui_element.h"
#include "puzzle/cell.h"
#include "puzzle/cell_block.h"
#include "puzzle/grid.h"
#include "puzzle/picture_data.h"
#include "screens/state_manager.h"
#include "screens/state_out_of_move.h"
#include "tutorial/tutorial_controller.h"

namespace {

// The counter's mark for a full board with wrong squares.
constexpr const char* kNoSolutionMark = "<color=#f65c5c>(!)</color>";

// The lambda takes unsigned char because std::toupper is undefined for negative values, which a
// plain char above 127 can be.
std::string ToUpper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

GameController::GameController() = default;

// The play state is not carried over: a copy starts with no picture, an empty undo queue and three
// lives.
GameController::GameController(const GameController& other)
    : tp::SceneSingleton<GameController>(other),
      TutorialLevel(other.TutorialLevel),
      TutorialResult(other.TutorialResult),
      stateGame(other.stateGame),
      stateLevelComplete(other.stateLevelComplete),
      grid(other.grid),
      ConfettiRain(other.ConfettiRain) {}

GameController::~GameController() = default;

// The copy constructor takes raw pointers over unchanged, so a copy refers to the source's objects
// until they are remapped here. The two tutorial pictures are shared pointers and stay shared.
void GameController::RemapReferences(const tp::CloneMap& map) {
  map.Remap(stateGame);
  map.Remap(stateLevelComplete);
  map.Remap(grid);
  map.Remap(boardZoom);
  map.Remap(ConfettiRain);
}

// The board's parent takes the board's touches: a pointer-down, a drag and a pointer-up entry.
void GameController::Awake() {
  tp::SceneSingleton<GameController>::Awake();
  if (grid == nullptr || grid->node().parent() == nullptr) return;
  tp::Node& touchArea = *grid->node().parent();
  auto* trigger = touchArea.Get<tp::EventTrigger>();
  if (trigger == nullptr) trigger = &touchArea.Add<tp::EventTrigger>();
  // A trigger found on the node may already hold entries, so it is emptied before the three below
  // are added.
  trigger->Clear();
  trigger->Add(tp::PointerEventKind::Down, [this](tp::PointerEvent& e) { OnTouchDown(e); });
  trigger->Add(tp::PointerEventKind::Drag, [this](tp::PointerEvent& e) { OnTouchMove(e); });
  trigger->Add(tp::PointerEventKind::Up, [this](tp::PointerEvent& e) { OnTouchUp(e); });
}

// Without a tutorial controller the step reads as 0, which is neither the silent painting step nor
// one that SetMode advances from.
int32_t GameController::TutorialStep() const {
  const TutorialController* tutorial = TutorialController::instance();
  return tutorial ? tutorial->TutorialIndex() : 0;
}

void GameController::LoadNewPicture(PackUIElement* packUI, int32_t levelIdx, bool isTutorial) {
  tp::Tweens::Kill(static_cast<const tp::Component*>(this));  // a mistake flash of the last attempt
  // The pointer names a square of the attempt being left; Update would otherwise apply that
  // correction to the new board.
  waitingCorrection_ = nullptr;
  noSoundNextTouch = false;
  IsTutorial = isTutorial;
  if (grid == nullptr) {
    tp::Log::Error("LoadNewPicture: the game screen has no board");
    return;
  }
  if (isTutorial) {
    LoadTutorialPicture();
  } else {
    if (packUI == nullptr || packUI->pack == nullptr) {
      tp::Log::Error("LoadNewPicture: no pack to play");
      return;
    }
    if (!LoadLevelPicture(*packUI, levelIdx)) return;
  }
  StartDrawingAttempt(isTutorial);
}

void GameController::LoadTutorialPicture() {
  picture_ = std::make_unique<PictureData>(TutorialLevel);
  grid->SetupForData(*picture_);
  grid->TutorialStep0();
  // Chooses the cross pen. At step 0 this moves nothing on, whereas at steps 1, 9 and 14 the same
  // call would also advance the tutorial.
  SetMode(false);
  if (grid->BackGroundRectTranform) grid->BackGroundRectTranform->node().SetActive(false);
  // With the flag off, the undo queue and the dots counter stay idle, and StartDrawingAttempt runs
  // the auto-fill. OnMistake cancels the touch but takes no life in the tutorial.
  IsHeartlessMode = false;
  SetupForHeartlessState();
  tp::Log::Warning(std::string("Start Tutorial ") + (IsHeartlessMode ? "True" : "False"));
}

// Returns false before picture_, packData and levelIndex change, so after a refused level they
// still describe the previous attempt.
bool GameController::LoadLevelPicture(PackUIElement& packUI, int32_t levelIdx) {
  PackData& pack = *packUI.pack;
  if (TutorialController* tutorial = TutorialController::instance(); tutorial && tutorial->ButtonPenMode)
    tutorial->ButtonPenMode->SetActive(true);
  if (grid->BackGroundRectTranform) grid->BackGroundRectTranform->node().SetActive(true);
  // Without a pack manager the index stays −1 and the range check below rejects it.
  if (levelIdx == -1 && PackManager::instance()) levelIdx = PackManager::instance()->GetPlayableLevel(pack.id);
  if (levelIdx < 0 || levelIdx >= static_cast<int32_t>(pack.levels.size()) || !pack.levels[static_cast<size_t>(levelIdx)].level) {
    tp::Log::Error("LoadNewPicture: pack " + pack.id + " has no level " + std::to_string(levelIdx));
    return false;
  }
  if (stateGame && stateGame->LevelInfo) {
    const std::string packName = packUI.NAME ? packUI.NAME->text : pack.name;
    // Levels are numbered from 1 for the player: index 4 of a pack called Cats reads "CATS - LVL.
    // 5".
    stateGame->LevelInfo->text = ToUpper(packName) + " - LVL. " + std::to_string(levelIdx + 1);
  }
  levelIndex = levelIdx;
  packData = &pack;
  picture_ = std::make_unique<PictureData>(pack.levels[static_cast<size_t>(levelIdx)].level);
  // The board must have its new size before the record is read, since RestoreSavedGame parses the
  // record against grid->size and checks live boards against picture_.
  grid->SetupForData(*picture_);
  const std::string record = GameData1::GetSaveGame(pack.id, levelIndex);
  // A restored attempt keeps the mode, lives and time of its record, whatever the current setting.
  // RestoreSavedGame refuses a record before changing any of these, so the fresh start begins
  // cleanly.
  if (record.empty() || !RestoreSavedGame(record)) StartFreshAttempt();
  SetMode(true);
  return true;
}

void GameController::StartFreshAttempt() {
  IsHeartlessMode = !GameData1::IsLiveMode();
  SetupForHeartlessState();
  _levelStartedTimestamp = tp::Time::RealTime();
  AddMoreLives(kMaxLives);
}

// What every start shares, fresh, restored or the tutorial.
void GameController::StartDrawingAttempt(bool isTutorial) {
  // A mistake flash locks drawing and unlocks it at its end; a killed flash never gets there, so
  // the lock is lifted here.
  isDisabledDrawing = false;
  AddStartCrosses(0.0f);
  isResult = false;
  if (stateGame) stateGame->OnLoadNewPic(isTutorial);
  // Auto-fill reports its crossings through OnCellUpdated, so isResult must already be false for
  // CheckFinish to act, and attemptChanged_ is cleared only afterwards.
  if (!IsHeartlessMode) grid->CheckAndAutoFill();
  attemptChanged_ = false;  // the start itself is no move
}

// Call this after every change of IsHeartlessMode: the board and the game screen are told of the
// mode here. Undo steps go too, because their coordinates and statuses belong to the earlier
// board.
void GameController::SetupForHeartlessState() {
  ResetCancellableAction();
  if (grid) grid->HeartlessMode = IsHeartlessMode;
  if (stateGame) stateGame->OnHeartLessModeChange();
}

// Crosses a random share of the blank squares, rounding up: with 5 blanks and 0.5, keep is 2.5, so
// squares are taken until 2 remain and 3 are crossed. An amount of 0 crosses none, but the call is
// still needed to count the solid squares and refresh the counter.
void GameController::AddStartCrosses(float amount) {
  if (picture_ == nullptr || grid == nullptr) return;
  std::vector<size_t> empties;
  for (size_t i = 0; i < picture_->cells.size(); ++i)
    if (!picture_->cells[i]) empties.push_back(i);
  _solidsOnLevel = static_cast<int32_t>(picture_->cells.size() - empties.size());
  const float keep = (1.0f - amount) * static_cast<float>(empties.size());
  while (!empties.empty() && static_cast<float>(empties.size()) > keep) {
    const size_t pick = static_cast<size_t>(tp::Random::Range(0, static_cast<int>(empties.size())));
    if (empties[pick] < grid->cells.size()) grid->cells[empties[pick]]->SetStateSilent(CellStatus::Crossed);
    // Removing the pick keeps a square from being drawn twice and guarantees that the loop ends.
    empties.erase(empties.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  RefreshClassicModeData(false);
}

void GameController::RefreshClassicModeData(bool /*isNotUser*/) {
  if (!IsHeartlessMode) return;
  const int32_t painted = PaintedSquares();
  if (stateGame && stateGame->DotsCounter)
    stateGame->DotsCounter->text = std::to_string(painted) + "/" + std::to_string(_solidsOnLevel);
  if (stateGame && stateGame->Undo) stateGame->Undo->interactable = !undoQueue.empty();
  // Wrong squares count as painted, so 11 right and 1 wrong on a level of 12 solids shows 12/12
  // and passes this test.
  if (painted < _solidsOnLevel) return;
  const int32_t mistakes = GetAmountOfWrong();
  // OnCellUpdated runs CheckFinish first, so a board whose columns are all complete already has
  // isResult set and gets no pop-up.
  if (mistakes > 0 && !isResult) {
    if (stateGame && stateGame->DotsCounter) stateGame->DotsCounter->text += kNoSolutionMark;
    ShowNoSolutionScreen(mistakes);
  }
}

void GameController::ShowNoSolutionScreen(int32_t mistakes) {
  // Set before the pop-up is loaded, so that the count is in place when it opens.
  StateOutOfMove::MistakeCountValue = mistakes;
  if (StateManager* states = StateManager::instance()) states->LoadPopup("OUTOFMOVE");
}

void GameController::AddMoreLives(int32_t count) {
  // The cap turns a gift of three into a full refill: 1 + 3 gives 3, not 4.
  liveBalance = std::min(liveBalance + count, kMaxLives);
  if (stateGame) stateGame->OnAddLives(liveBalance);
}

// Outside the tutorial the pen always changes; in it only at the steps that teach the pen.
bool GameController::TutorialAllowsPenChange() const {
  if (!IsTutorial) return true;
  const int32_t step = TutorialStep();
  return step == 0 || step == 1 || step == 9 || step == 14;
}

void GameController::SetMode(bool value) {
  if (TutorialAllowsPenChange()) {
    isMarkMode = value;
    gesturePaints_ = value;
    SetIsHintMode(false);
    if (stateGame) stateGame->OnModeChange(isMarkMode);
    if (grid) grid->OnModeChange(isMarkMode);
  }
  if (IsTutorial) {
    // The step advances after the pen has changed, so permission was judged by the old step. It
    // advances even if the same pen was chosen again.
    const int32_t step = TutorialStep();
    if (step == 1 || step == 9 || step == 14)
      if (TutorialController* tutorial = TutorialController::instance()) tutorial->IncreaseTutorialIndex();
  }
}

void GameController::OnModeClicked() {
  if (isHintMode) {
    SetIsHintMode(false);
    // Leaving hint mode selects the paint pen, even if the cross pen was chosen before it.
    SetMode(true);
  } else {
    SetMode(!isMarkMode);
  }
}

void GameController::SetIsHintMode(bool value) {
  isHintMode = value;
  if (stateGame) stateGame->OnHintModeStatusChange(value);
}

// The tutorial offers no hint.
void GameController::ToggleHint() {
  if (!isResult && !IsTutorial) SetIsHintMode(!isHintMode);
}

float GameController::LevelDurationTime() const {
  return static_cast<float>(tp::Time::RealTime() - _levelStartedTimestamp);
}

// The clock is kept as a start moment, not a running sum: setting 90 at real time 1000 stores 910,
// and LevelDurationTime reads 100 at 1010.
void GameController::SetLevelDurationTime(float value) { _levelStartedTimestamp = tp::Time::RealTime() - value; }

int32_t GameController::GetAmountOf(CellStatus stt) const {
  if (picture_ == nullptr || grid == nullptr) return 0;
  return static_cast<int32_t>(std::count_if(grid->cells.begin(), grid->cells.end(), [stt](const Cell* c) { return c->status == stt; }));
}

int32_t GameController::GetAmountOfWrong() const {
  if (grid == nullptr) return 0;
  // Only squares with status Marked can be wrong here; hint squares and crossed solid squares are
  // not counted.
  return static_cast<int32_t>(std::count_if(grid->cells.begin(), grid->cells.end(),
                                            [](const Cell* c) { return c->status == CellStatus::Marked && !c->isSolid; }));
}

int32_t GameController::PaintedSquares() const {
  return GetAmountOf(CellStatus::Marked) + GetAmountOf(CellStatus::MarkedHint);
}

// With dots, gives Marked squares over solid ones, leaving hint squares out; otherwise crossed
// squares over blank ones. EveryBlankCrossed compares the latter with exactly 1, which holds
// because equal counts divide to 1.0 without rounding.
float GameController::GetSolvedPercent(bool dots) const {
  if (picture_ == nullptr || grid == nullptr || grid->cells.empty()) return 0.0f;
  if (dots) {
    if (_solidsOnLevel <= 0) return 0.0f;
    return static_cast<float>(GetAmountOf(CellStatus::Marked)) / static_cast<float>(_solidsOnLevel);
  }
  const int32_t empties = static_cast<int32_t>(grid->cells.size()) - _solidsOnLevel;
  // A level with no blanks gives 0 rather than dividing by zero, so EveryBlankCrossed is false
  // there.
  if (empties <= 0) return 0.0f;
  return static_cast<float>(GetAmountOf(CellStatus::Crossed)) / static_cast<float>(empties);
}

std::string GameController::GetSomeSolvedColumnDescription() const {
  if (grid == nullptr) return "";
  // The first complete column in the grid's order wins; with none complete the text is empty.
  for (const CellBlock* line : grid->columns)
    if (line->isComplete) return line->ToString();
  return "";
}
