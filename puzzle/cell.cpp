#include "puzzle/cell.h"

#include "platform/log.h"
#include "platform/node.h"
#include "platform/ui.h"
#include "play/game_controller.h"
#include "puzzle/grid.h"
#include "tutorial/tutorial_controller.h"

namespace {

// The tutorial step during which the last row refuses every change.
constexpr int kLastRowLockedStep = 9;
constexpr int32_t kTutorialLastRow = 4;
// Every animation of a square is presentation and runs in real time, unaffected by the game's
// time scale.
constexpr float kStateFadeSeconds = 0.2f;
constexpr float kShowCrossSeconds = 0.3f;
constexpr float kColorizeGrowSeconds = 0.1f;
constexpr float kColorizeTickFadeSeconds = 0.3f;

void SetShown(tp::Image* image, bool shown) {
  if (image) image->node().SetActive(shown);
}
void SetColor(tp::Image* image, tp::Color color) {
  if (image) image->color = color;
}
void SetAlpha(tp::Image* image, float alpha) {
  if (image) image->color.a = alpha;
}
const void* TweenTarget(const tp::Image* image) { return static_cast<const tp::Component*>(image); }

}  // namespace

Grid* Cell::grid() const {
  if (!_grid) _grid = node().GetInParent<Grid>();
  return _grid;
}

bool Cell::CurrentPenIsMark() {
  const GameController* controller = GameController::instance();
  return controller ? controller->isMarkMode : true;
}

bool Cell::CheckTutorialStep(int step) const {
  const TutorialController* tutorial = TutorialController::instance();
  return (tutorial ? tutorial->TutorialIndex() : 0) == step;
}

bool Cell::IsMistake(CellStatus value) const {
  const Grid* board = grid();
  if (board && board->HeartlessMode) return false;
  if (value == status) return false;
  return (value == CellStatus::Crossed && isSolid) || (value == CellStatus::Marked && !isSolid);
}

void Cell::Raise(const std::vector<Listener>& listeners) {
  // By index: a listener may add listeners.
  for (size_t i = 0; i < listeners.size(); ++i) listeners[i](*this);
}

void Cell::SetStatus(CellStatus value) {
  if (IsMistake(value)) {
    // The square is tidied before the mistake is reported: the flash that follows shows its own
    // cross on an empty square, and that cross must stay.
    SetShown(Cross, false);
    OnPenModeChange(CurrentPenIsMark());
    Raise(onMistake);
    return;
  }
  if (!node().activeInHierarchy()) return;  // a square that is not shown takes no change
  if (coord.y == kTutorialLastRow && CheckTutorialStep(kLastRowLockedStep)) return;
  if (value != status) {
    status = value;
    Raise(onUpdated);
  }
  status = value;
  Draw(value);
}

void Cell::SetStateSilent(CellStatus stt) {
  status = stt;
  SetStatus(stt);
}

void Cell::Draw(CellStatus value) {
  markFade_.Stop();
  crossFade_.Stop();
  const Grid* board = grid();
  const tp::Color solid = board ? board->solidColor : tp::Color::Black();
  const tp::Color cross = board ? board->crossColor : tp::Color::Black();
  switch (value) {
    case CellStatus::Unchecked:
      SetShown(Check, false);
      SetShown(Cross, false);
      SetColor(Mark, tp::Color::White());
      OnPenModeChange(CurrentPenIsMark());
      break;
    case CellStatus::Marked:
      SetShown(Check, false);
      SetShown(Cross, false);
      SetColor(Mark, solid.WithAlpha(0.0f));
      if (Mark) markFade_.tween = tp::FadeTo(*Mark, 1.0f, kStateFadeSeconds)->SetUpdate(true);
      break;
    case CellStatus::Crossed:
      SetShown(Check, false);
      SetShown(Cross, true);
      SetColor(Cross, cross.WithAlpha(0.0f));
      SetColor(Mark, tp::Color::White());
      if (Cross) crossFade_.tween = tp::FadeTo(*Cross, 1.0f, kStateFadeSeconds)->SetUpdate(true);
      break;
    case CellStatus::MarkedHint:
      SetShown(Cross, false);
      SetColor(Mark, solid);
      SetAlpha(Check, 1.0f);
      SetShown(Check, true);
      break;
    case CellStatus::CrossedHint:
      SetShown(Check, false);
      SetShown(Cross, true);
      SetColor(Cross, cross);
      SetColor(Mark, CrossHint);
      break;
  }
}

void Cell::Setup(bool solid) {
  SetBorderMultiplier(0.5f);
  isSolid = solid;
  status = CellStatus::Unchecked;
  SetStatus(CellStatus::Unchecked);
  SetColor(Mark, tp::Color::White());
  SetAlpha(Highlight, 0.0f);
}

void Cell::AutoFill() {
  if (!isSolid) SetStatus(CellStatus::Crossed);
}

void Cell::OnPenModeChange(bool isMarkMode) {
  if (status != CellStatus::Unchecked) return;
  if (isMarkMode) {
    SetShown(Cross, false);
  } else {
    SetShown(Cross, true);
    SetColor(Cross, kPreviewCrossColor);
  }
}

void Cell::SetBorderMultiplier(float multiplier) {
  rect().sizeDelta = SzDelta * multiplier;
  const Grid* board = grid();
  if (!board) return;
  // Cross and tick sit on point anchors at the square's centre: their size offset is their size.
  const float side = board->CellWidth() * 0.5f;
  if (Cross) Cross->rect().sizeDelta = {side, side};
  if (Check) Check->rect().sizeDelta = {side, side};
}

void Cell::HideCross() {
  if (Cross) Cross->rect().localScale = {0.0f, 0.0f};
}

void Cell::ShowCross() {
  if (Cross) tp::ScaleTo(Cross->rect(), 1.0f, kShowCrossSeconds)->SetUpdate(true);
}

void Cell::PrepareToColorize(tp::Color color) {
  if (Check) tp::FadeTo(*Check, 0.0f, kColorizeTickFadeSeconds)->SetUpdate(true);
  if (Mark) tp::Tweens::Kill(TweenTarget(Mark), false);
  markFade_.tween.reset();
  _colorizeBase[0] = color;
  _colorizeProgr = 0.0f;
  const Grid* board = grid();
  const tp::Color start = isSolid && board ? board->solidColor : tp::Color::White();
  SetColor(Mark, start);
  _colorizeBase[1] = start;
  // Covering the grid lines, the fill then draws as a plain rectangle.
  tp::Image* mark = Mark;
  tp::SizeDeltaTo(rect(), {1.0f, 1.0f}, kColorizeGrowSeconds)->SetUpdate(true)->OnComplete([mark] {
    if (mark) mark->sprite.reset();
  });
}

void Cell::SetColorizeProgress(float value) {
  _colorizeProgr = value;
  SetColor(Mark, tp::Color::Lerp(_colorizeBase[1], _colorizeBase[0], value));
  const Grid* board = grid();
  if (!board) return;
  SetColor(Cross, tp::Color::Lerp(board->crossColor, board->crossColor.WithAlpha(0.0f), 3.0f * value));
}

void Cell::RemapReferences(const tp::CloneMap& map) {
  map.Remap(Mark);
  map.Remap(Cross);
  map.Remap(Check);
  map.Remap(Highlight);
  map.Remap(_grid);
}
