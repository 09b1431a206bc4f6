#pragma once
// The play controller: runs one attempt at one level. It loads the level into the board, keeps
// the play mode, the lives, the pen, the hint mode and the attempt's clock, turns touches on the
// board into square changes and applies the rules that follow every change: line checks, the
// finish, mistakes and their flash, undo, and the saved attempt.
//
// Its work is split by responsibility:
//   game_controller.cpp        loading, modes, pen and hint, lives and counters
//   game_controller_touch.cpp  touch gestures on the board
//   game_controller_rules.cpp  what follows a square change: feedback, finish, mistakes, undo
//   game_controller_save.cpp   the saved attempt and the restart

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "platform/resources.h"
#include "platform/scene_singleton.h"
#include "puzzle/cell_status.h"

namespace tp {
class ParticleEffect;
struct PointerEvent;
}  // namespace tp
class BoardZoom;
class Cell;
class GameState;
class Grid;
class PackUIElement;
class PictureData;
class StateGame;
struct PackData;

class GameController : public tp::SceneSingleton<GameController> {
  TP_COMPONENT(GameController)
 public:
  static constexpr int32_t kMaxLives = 3;
  static constexpr size_t kMaxUndoSteps = 10;

  // One undo step: each square the gesture changed, with the status it had before.
  using UndoStep = std::vector<std::pair<tp::Vec2i, CellStatus>>;

  GameController();
  GameController(const GameController& other);
  ~GameController() override;

  // Designer references.
  std::shared_ptr<const tp::Picture> TutorialLevel;
  std::shared_ptr<const tp::Picture> TutorialResult;
  StateGame* stateGame = nullptr;
  GameState* stateLevelComplete = nullptr;
  Grid* grid = nullptr;
  // The board's zoom, when it has one: a stroke dragged out of the view stays on its edge.
  BoardZoom* boardZoom = nullptr;
  tp::ParticleEffect* ConfettiRain = nullptr;

  bool IsTutorial = false;
  int32_t liveBalance = kMaxLives;
  bool noSoundNextTouch = false;
  bool startUndoSequence = true;
  std::vector<UndoStep> undoQueue;
  int32_t _hintBalance = -1;
  double _levelStartedTimestamp = 0.0;
  // true: the paint pen; false: the cross pen.
  bool isMarkMode = true;
  bool isDisabledDrawing = false;
  bool isResult = false;
  bool touchCanceled = false;
  bool isHintMode = false;
  int32_t _solidsOnLevel = 0;
  tp::Vec2i _dragFrom{0, 0};
  tp::Vec2i _lastTouched{0, 0};
  CellStatus _dragMode = CellStatus::Unchecked;
  CellStatus _dragModeImpact = CellStatus::Unchecked;
  tp::Vec2i _lastUpdated{0, 0};
  bool IsHeartlessMode = false;
  PackData* packData = nullptr;
  int32_t levelIndex = 0;

  // --- Loading and modes ---
  // Starts an attempt at a level of the pack on that card (−1: its next playable level), or the
  // tutorial puzzle (no card).
  virtual void LoadNewPicture(PackUIElement* packUI, int32_t levelIdx, bool isTutorial);
  void SetupForHeartlessState();
  void AddStartCrosses(float amount = 0.0f);
  void RefreshClassicModeData(bool isNotUser);
  void ShowNoSolutionScreen(int32_t mistakes);
  void AddMoreLives(int32_t count);
  void RestoreLives() { AddMoreLives(kMaxLives); }

  bool Mode() const { return isMarkMode; }
  void SetMode(bool value);
  void OnModeClicked();
  bool IsHintMode() const { return isHintMode; }
  void SetIsHintMode(bool value);
  void ToggleHint();

  float LevelDurationTime() const;
  void SetLevelDurationTime(float value);

  int32_t GetAmountOf(CellStatus stt) const;
  int32_t GetAmountOfWrong() const;
  float GetSolvedPercent(bool dots) const;
  // Squares painted by the player or by a hint: what the classic-mode counter shows.
  int32_t PaintedSquares() const;
  std::string GetSomeSolvedColumnDescription() const;

  const PictureData* picture() const { return picture_.get(); }

  // --- Touch gestures ---
  void OnTouchDown(tp::PointerEvent& event);
  void OnTouchMove(tp::PointerEvent& event);
  void OnTouchDown_Pos(tp::Vec2 pos);
  void OnTouchMove_Pos(tp::Vec2 pos);
  void OnTouchDown(Cell& cell);
  void OnTouchEnter(Cell& cell);
  virtual bool TryToChangeCell(Cell& cell);
  CellStatus DecideDragModeForCell(CellStatus cllStatus) const;
  bool ShouldBeAffected(CellStatus cllStatus, CellStatus dragImpact) const;
  // Desktop play: the next gesture crosses whatever pen is chosen (a right-button press or the
  // cross key), without moving the pen switch. The tutorial teaches the pen switch, so there the
  // gesture keeps to the chosen pen.
  void CrossNextGesture() { crossNextGesture_ = !IsTutorial; }
  // Starts and follows a gesture at a square given by its coordinates (keyboard play).
  void OnTouchDown_Coord(tp::Vec2i coord);
  void OnTouchMove_Coord(tp::Vec2i coord);
  void OnTouchUp(tp::PointerEvent& event);

  // The stroke a finger (or the mouse) holds on the board right now: it started on one square and
  // reaches along that square's row or column to the last square it entered. A tap is a stroke of
  // one square while it is held; hint-mode touches and refused touches are none, and a stroke
  // ends early when drawing stops under it (a pop-up, the finished picture).
  bool IsStrokeDown() const { return strokeDown_ && !isDisabledDrawing && !isResult; }
  tp::Vec2i StrokeStart() const { return strokeStart_; }
  tp::Vec2i StrokeEnd() const { return strokeEnd_; }
  // Squares from the start to the end, both counted; 0 while no stroke is down.
  int32_t StrokeLength() const;

  // --- What follows a square change ---
  void OnCellUpdated(Cell& cell);
  void OnMistake(Cell& cell);
  virtual void CheckFinish();
  bool IsPossibleLiveBoard(const std::string& stateMap) const;
  virtual void FinishPicture();
  void AddCancellableAction(tp::Vec2i coord, CellStatus stt);
  void OnClickUndo();
  void ResetCancellableAction();
  void ExplodeFieldFromCell(Cell& cell);

  // --- The saved attempt ---
  // Every second at most, the moves since the last save are kept, once the stroke that made
  // them ends: an app killed without warning loses the last second of play at most.
  static constexpr double kKeepAttemptSeconds = 1.0;
  void SaveCurrentGame();
  void Restart() { ReloadPicture(); }
  void ReloadPicture();

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void RemapReferences(const tp::CloneMap& map) override;

 private:
  void LoadTutorialPicture();
  bool LoadLevelPicture(PackUIElement& packUI, int32_t levelIdx);
  void StartFreshAttempt();
  bool RestoreSavedGame(const std::string& record);
  void StartDrawingAttempt(bool isTutorial);
  std::string BuildSaveRecord() const;
  void ReadDeveloperKeys();
  void PlayTap();
  void PlayFeedback(Cell& cell, bool colDone, bool rowDone);
  // The tutorial's answer to an accepted change; true when one of its cases applied.
  bool AdvanceTutorial(const Cell& cell, bool rowDone);
  bool EveryBlankCrossed() const { return GetSolvedPercent(false) == 1.0f; }
  bool TutorialAllowsPenChange() const;
  int32_t TutorialStep() const;
  // The pen of the running gesture: the chosen pen, unless the gesture was started to cross.
  bool GesturePaints() const { return gesturePaints_; }
  // Enters, in order, the squares of the gesture's line strictly between the last one touched
  // and `to`, which a fast move passed over.
  void EnterSquaresPassedTowards(tp::Vec2i to);
  // The end of a mistake flash: the square takes its true state, but only over the game screen
  // with no pop-up open, since what follows (the out-of-lives pop-up, the finish) belongs there.
  // Until then it waits, and a new attempt drops it.
  void CorrectAfterFlash(Cell& square);
  void ApplyWaitingCorrection();
  bool GameScreenInFront() const;

  std::unique_ptr<PictureData> picture_;
  bool gesturePaints_ = true;
  bool crossNextGesture_ = false;
  // The gesture under way began as a drawing stroke on a square.
  bool strokeStarted_ = false;
  bool strokeDown_ = false;
  tp::Vec2i strokeStart_{0, 0};
  tp::Vec2i strokeEnd_{0, 0};
  Cell* waitingCorrection_ = nullptr;  // a flash ended while the board was not in front
  // Moves made since the attempt was last kept, and when that was (real seconds).
  void KeepAttemptAfterMoves();
  bool attemptChanged_ = false;
  double attemptKeptAt_ = -kKeepAttemptSeconds;
};
