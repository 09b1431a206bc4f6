#include "tutorial/tutorial_controller.h"

#include <utility>
#include <vector>

#include "platform/input.h"
#include "platform/node.h"
#include "platform/rect_transform.h"
#include "platform/ui.h"
#include "play/game_controller.h"
#include "progress/game_data.h"
#include "puzzle/cell_block.h"
#include "puzzle/grid.h"
#include "screens/state_manager.h"

namespace {

// Every overlay animation is presentation: it runs in real time, unaffected by the game's time
// scale.
constexpr float kIntroFadeIn = 0.3f;
constexpr float kStartDelay = 0.3f;         // from the intro tap to step 1
// The intro card fades out until step 1 brings the first row in: a card gone earlier left the
// bare page on screen for a moment, seen as a white flash.
constexpr float kIntroFadeOut = kStartDelay;
constexpr float kBoardStepDelay = 0.3f;     // from a text change to the row it brings in
constexpr float kDialogEntrance = 0.5f;
constexpr float kDialogPartsDelay = 0.4f;
constexpr float kDialogTextDelay = 0.8f;
constexpr float kEntranceRise = 20.0f;      // how far the dialog and its parts slide in
constexpr float kHintFade = 0.3f;
constexpr float kNewHintDelay = 1.0f;
constexpr float kArrowTilt = -20.0f;        // degrees the arrows swing in from
constexpr float kArrowSwing = 0.3f;
constexpr float kTextFadeOut = 0.2f;
constexpr float kTextFadeIn = 0.5f;
constexpr float kDialogResize = 0.3f;
constexpr float kFinishFade = 0.3f;

// The hand: each stroke's parts, then a rest before the next loop.
constexpr float kHandFade = 0.3f;
constexpr float kHandToggleMove = 0.5f;
constexpr float kHandRowMove = 1.0f;
constexpr float kHandPress = 0.3f;
constexpr float kHandPressedScale = 0.9f;
constexpr float kHandRest = 1.0f;

constexpr int32_t kToggleStep = 1;
constexpr int32_t kRowStrokeStep = 2;

tp::TweenPtr RealTime(tp::TweenPtr tween) { return tween->SetUpdate(true); }

void StopGroup(tp::OpacityGroup* group) {
  if (group == nullptr) return;
  tp::Tweens::Kill(group);
  tp::Tweens::Kill(&group->rect());
}

void StopImage(tp::Image* image) {
  if (image == nullptr) return;
  tp::Tweens::Kill(static_cast<const tp::Component*>(image));
  tp::Tweens::Kill(&image->rect());
}

void SetAlpha(tp::OpacityGroup* group, float alpha) {
  if (group) group->alpha = alpha;
}

// The group's rectangle starts `rise` units above (below, for a negative rise) where it rests and
// slides back to its rest.
void SlideIn(tp::OpacityGroup& group, tp::Vec2 rest, float rise, float delay) {
  tp::RectTransform& rect = group.rect();
  rect.anchoredPosition = rest + tp::Vec2{0.0f, rise};
  RealTime(tp::AnchoredPositionTo(rect, rest, kDialogEntrance)->SetDelay(delay));
}

}  // namespace

void TutorialController::Awake() {
  tp::SceneSingleton<TutorialController>::Awake();
  if (CanvasGroupTutorial1) dialogRest_ = CanvasGroupTutorial1->rect().anchoredPosition;
  if (CanvasGroupTuto01Text) textRest_ = CanvasGroupTuto01Text->rect().anchoredPosition;
  if (CanvasGroupTuto01Unicorn) mascotRest_ = CanvasGroupTuto01Unicorn->rect().anchoredPosition;
}

void TutorialController::Update() { CoverRowsStillOut(); }

void TutorialController::CoverRowsStillOut() {
  if (BoardCover == nullptr) return;
  const Grid* board = Board();
  const bool running = MyCanvas && MyCanvas->enabled() && board && !board->columns.empty();
  int32_t rowsIn = 0;
  if (running)
    while (rowsIn < board->size.y && board->GetRow(rowsIn)->node().activeSelf()) ++rowsIn;
  const bool cover = running && rowsIn < board->size.y;
  BoardCover->node().SetActive(cover);
  if (!cover || BoardCover->node().parent() == nullptr) return;
  tp::Vec2 corners[4];
  board->rect().GetWorldCorners(corners);
  const tp::Vec2 low = corners[0];
  const tp::Vec2 high = corners[2];
  const float rowsHeight = (high.y - low.y) * static_cast<float>(rowsIn) / static_cast<float>(board->size.y);
  const float top = rowsIn == 0 ? high.y + boardCoverMargin : high.y - rowsHeight;
  const tp::RectTransform& parent = BoardCover->node().parent()->rect();
  const tp::Vec2 from = parent.InverseTransformPoint({low.x - boardCoverMargin, low.y - boardCoverMargin});
  const tp::Vec2 to = parent.InverseTransformPoint({high.x + boardCoverMargin, top});
  BoardCover->anchorMin = BoardCover->anchorMax = BoardCover->pivot = {0.0f, 0.0f};
  BoardCover->anchoredPosition = from - parent.rect().Min();
  BoardCover->sizeDelta = to - from;
}

Grid* TutorialController::Board() {
  const GameController* controller = GameController::instance();
  return controller ? controller->grid : nullptr;
}

void TutorialController::SetStep(int32_t step) { _tutorialIndex = step; }

// --- Starting, advancing, finishing, skipping ---

void TutorialController::OnTutoriealStep0() {
  StopOverlayAnimations();
  if (Skip) Skip->node().SetActive(GameData1::IsFinishTutorial());
  SetStep(0);
  for (tp::Image* arrow : ImageArrow) {
    if (arrow == nullptr) continue;
    arrow->node().SetActive(true);
    arrow->color.a = 0.0f;
    arrow->rect().localRotation = 0.0f;
  }
  for (tp::OpacityGroup* group : {CanvasGroupTutorial0, CanvasGroupTutorial1})
    if (group) group->node().SetActive(true);
  SetAlpha(CanvasGroupTutorial0, 0.0f);
  SetAlpha(CanvasGroupTutorial1, 0.0f);
  for (tp::OpacityGroup* hint : CanvasGroupHint) SetAlpha(hint, 0.0f);
  if (CanvasGroupTutorial1) CanvasGroupTutorial1->rect().anchoredPosition = dialogRest_;
  if (CanvasGroupTuto01Text) CanvasGroupTuto01Text->rect().anchoredPosition = textRest_;
  if (CanvasGroupTuto01Unicorn) CanvasGroupTuto01Unicorn->rect().anchoredPosition = mascotRest_;
  if (DialogBackground) DialogBackground->sizeDelta = kDialog;
  if (CanvasGroupTutorial0) {
    // The intro card takes its tap again.
    CanvasGroupTutorial0->interactable = true;
    CanvasGroupTutorial0->blocksRaycasts = true;
    RealTime(tp::FadeTo(*CanvasGroupTutorial0, 1.0f, kIntroFadeIn));
  }
  if (ButtonPenMode) ButtonPenMode->SetActive(false);
}

// A second tap while the card fades away starts nothing more: the card stops taking touches.
void TutorialController::OnTapToStart() {
  if (_tutorialIndex != 0) return;
  if (tp::OpacityGroup* intro = CanvasGroupTutorial0) {
    if (!intro->interactable) return;
    intro->interactable = false;
    intro->blocksRaycasts = false;
    tp::Tweens::Kill(intro);
    RealTime(tp::FadeTo(*intro, 0.0f, kIntroFadeOut))->OnComplete([intro] { intro->node().SetActive(false); });
  }
  AfterRealSeconds(kStartDelay, [this] {
    if (Grid* board = Board()) board->TutorialStep1();
    if (ButtonPenMode) ButtonPenMode->SetActive(true);
    IncreaseTutorialIndex();
  });
}

void TutorialController::IncreaseTutorialIndex() {
  ++_tutorialIndex;
  OnTutorialIndexChange();
}

void TutorialController::OnTutorialIndexChange() {
  switch (_tutorialIndex) {
    case 1: OnTutorialStep1(); break;
    case 2: OnTutorialStep1n1(); break;
    case 3: StopHand(); break;
    case 4: OnTutorialStep2(); break;
    case 6:
      if (tp::Image* arrow = ImageArrow[0]) {
        StopImage(arrow);
        RealTime(tp::FadeTo(*arrow, 0.0f, kHintFade));
        arrow->node().SetActive(false);
      }
      break;
    case 7: OnTutorialStep3(); break;
    case 8: OnTutorialStep4(); break;
    case 9: OnTutorialStep5(); break;
    case 10:
      StopHand();
      OnTutorialStep5n1();
      break;
    case 14: OnTutorialStep5n2(); break;
    case 15: StopHand(); break;
    default: break;  // 5, 11, 12, 13: the board's own feedback is enough
  }
}

void TutorialController::Finish() {
  if (Grid* board = Board()) board->ResetParentOfCell();
  if (CanvasGroupTutorial1) {
    tp::Tweens::Kill(CanvasGroupTutorial1);
    RealTime(tp::FadeTo(*CanvasGroupTutorial1, 0.0f, kFinishFade));
  }
  GameData1::FinishTutorial();
  if (MyCanvas) MyCanvas->SetEnabled(false);
}

// Whatever the steps still had waiting (a row about to come in) is dropped with the tutorial.
void TutorialController::OnSkipClicked() {
  Grid* board = Board();
  if (board) board->ResetParentOfCell();
  if (MyCanvas) MyCanvas->SetEnabled(false);
  if (StateManager* states = StateManager::instance()) states->LoadState("PACKSELECTION");
  if (board) board->OnSkipTutorial();
  SetStep(0);
  StopOverlayAnimations();
}

void TutorialController::DeactivateArrow(int32_t number) {
  if (number < 1 || number > kArrows) return;
  if (tp::Image* arrow = ImageArrow[static_cast<size_t>(number - 1)]) arrow->node().SetActive(false);
}

// --- Step presentations ---

void TutorialController::OnTutorialStep1() {
  if (TextTutorial) TextTutorial->text = tuto00;
  if (tp::OpacityGroup* dialog = CanvasGroupTutorial1) {
    StopGroup(dialog);
    SlideIn(*dialog, dialogRest_, -kEntranceRise, 0.0f);
    // The hand shows the pen switch once the dialog is there, unless the player was quicker.
    RealTime(tp::FadeTo(*dialog, 1.0f, kDialogEntrance))->OnComplete([this] {
      if (_tutorialIndex == kToggleStep) StartHandToMark();
    });
  }
  const std::pair<tp::OpacityGroup*, float> parts[] = {{CanvasGroupTuto01Unicorn, kDialogPartsDelay},
                                                       {CanvasGroupTuto01Text, kDialogTextDelay}};
  for (const auto& [group, fadeDelay] : parts) {
    if (group == nullptr) continue;
    StopGroup(group);
    group->alpha = 0.0f;
    SlideIn(*group, group == CanvasGroupTuto01Text ? textRest_ : mascotRest_, kEntranceRise, kDialogPartsDelay);
    RealTime(tp::FadeTo(*group, 1.0f, kDialogEntrance)->SetDelay(fadeDelay));
  }
}

void TutorialController::OnTutorialStep1n1() {
  StopHand();
  UpdateTutorialText(tuto01);
  FadeHint(1, 1.0f, 0.0f, [this] {
    if (_tutorialIndex == kRowStrokeStep) StartHandRowStroke();
  });
}

void TutorialController::OnTutorialStep2() { PresentRowLesson(1, 2, tuto02, &Grid::TutorialStep2, {1}); }
void TutorialController::OnTutorialStep3() { PresentRowLesson(2, 3, tuto03, &Grid::TutorialStep3, {2, 3}); }
void TutorialController::OnTutorialStep4() { PresentRowLesson(3, 4, tuto04, &Grid::TutorialStep4, {4, 5}); }

void TutorialController::PresentRowLesson(int32_t previousHint, int32_t newHint, const std::string& text,
                                          void (Grid::*boardStep)(), std::initializer_list<int32_t> arrows) {
  FadeHint(previousHint, 0.0f);
  UpdateTutorialText(text);
  AfterRealSeconds(kBoardStepDelay, [boardStep] {
    if (Grid* board = Board()) (board->*boardStep)();
  });
  const std::vector<int32_t> shown(arrows);
  FadeHint(newHint, 1.0f, kNewHintDelay, [this, shown] {
    for (int32_t arrow : shown) ShowArrow(arrow);
  });
}

void TutorialController::OnTutorialStep5() {
  FadeHint(4, 0.0f);
  UpdateTutorialText(tuto05);
  AfterRealSeconds(kBoardStepDelay, [] {
    if (Grid* board = Board()) board->TutorialStep5();
  });
  StartHandToCross();
}

void TutorialController::OnTutorialStep5n1() {
  UpdateTutorialText(tuto06);
  FadeHint(5, 1.0f);
}

void TutorialController::OnTutorialStep5n2() {
  UpdateTutorialText(tuto07);
  FadeHint(5, 0.0f);
  StartHandToMark();
}

// The text fades out, and the new one fades in sliding down into place. A newer text replaces
// one still on its way.
void TutorialController::UpdateTutorialText(const std::string& content) {
  if (DialogBackground) {
    tp::Tweens::Kill(DialogBackground);
    RealTime(tp::SizeDeltaTo(*DialogBackground, content == tuto03 ? kTallDialog : kDialog, kDialogResize));
  }
  tp::OpacityGroup* group = CanvasGroupTuto01Text;
  if (group == nullptr) {
    if (TextTutorial) TextTutorial->text = content;
    return;
  }
  StopGroup(group);
  RealTime(tp::FadeTo(*group, 0.0f, kTextFadeOut))->OnComplete([this, group, content] {
    RealTime(tp::FadeTo(*group, 1.0f, kTextFadeIn));
    if (TextTutorial) TextTutorial->text = content;
    SlideIn(*group, textRest_, kEntranceRise, 0.0f);
  });
}

void TutorialController::FadeHint(int32_t number, float alpha, float delay, std::function<void()> then) {
  if (number < 1 || number > kHints) return;
  tp::OpacityGroup* hint = CanvasGroupHint[static_cast<size_t>(number - 1)];
  if (hint == nullptr) return;
  tp::Tweens::Kill(hint);
  auto fade = RealTime(tp::FadeTo(*hint, alpha, kHintFade)->SetDelay(delay));
  if (then) fade->OnComplete(std::move(then));
}

// The arrow swings into place from a tilt while it fades in.
void TutorialController::ShowArrow(int32_t number) {
  if (number < 1 || number > kArrows) return;
  tp::Image* arrow = ImageArrow[static_cast<size_t>(number - 1)];
  if (arrow == nullptr) return;
  StopImage(arrow);
  arrow->rect().localRotation = kArrowTilt;
  RealTime(tp::RotationTo(arrow->rect(), 0.0f, kArrowSwing));
  RealTime(tp::FadeTo(*arrow, 1.0f, kArrowSwing));
}

void TutorialController::AfterRealSeconds(float seconds, std::function<void()> fn) {
  tp::DelayedCall(seconds, std::move(fn), true)->SetTarget(this);
}

void TutorialController::StopOverlayAnimations() {
  tp::Tweens::Kill(this);
  for (tp::OpacityGroup* group : {CanvasGroupTutorial0, CanvasGroupTutorial1, CanvasGroupTuto01Text,
                                  CanvasGroupTuto01Unicorn})
    StopGroup(group);
  for (tp::OpacityGroup* hint : CanvasGroupHint) StopGroup(hint);
  for (tp::Image* arrow : ImageArrow) StopImage(arrow);
  if (DialogBackground) tp::Tweens::Kill(DialogBackground);
  StopHand();
}

// --- The pointing hand ---

void TutorialController::StartHandToMark() {
  StartHandLoop(V2handCross, [this](tp::Sequence& s) {
    s.Append(tp::FadeTo(*IamgeHand, 1.0f, kHandFade));
    s.Append(tp::AnchoredPositionTo(*Hand, V2HandMark, kHandToggleMove));
    s.Append(tp::ScaleTo(*Hand, kHandPressedScale, kHandPress));
    s.Append(tp::ScaleTo(*Hand, 1.0f, kHandPress));
    s.Append(tp::FadeTo(*IamgeHand, 0.0f, kHandFade));
  });
}

void TutorialController::StartHandToCross() {
  StartHandLoop(V2HandMark, [this](tp::Sequence& s) {
    s.Append(tp::FadeTo(*IamgeHand, 1.0f, kHandFade));
    s.Append(tp::AnchoredPositionTo(*Hand, V2handCross, kHandToggleMove));
    s.Append(tp::ScaleTo(*Hand, kHandPressedScale, kHandPress));
    s.Append(tp::ScaleTo(*Hand, 1.0f, kHandPress));
    s.Append(tp::FadeTo(*IamgeHand, 0.0f, kHandFade));
  });
}

void TutorialController::StartHandRowStroke() {
  StartHandLoop(V2Row1Start, [this](tp::Sequence& s) {
    s.Append(tp::FadeTo(*IamgeHand, 1.0f, kHandFade));
    s.Append(tp::ScaleTo(*Hand, kHandPressedScale, kHandPress));
    s.Append(tp::AnchoredPositionTo(*Hand, V2Row1End, kHandRowMove));
    s.Append(tp::ScaleTo(*Hand, 1.0f, kHandPress));
    s.Append(tp::FadeTo(*IamgeHand, 0.0f, kHandFade));
  });
}

// Each loop starts where the last one began: a looping sequence shows its parts' start values
// again before it plays them.
void TutorialController::StartHandLoop(tp::Vec2 from, const std::function<void(tp::Sequence&)>& strokes) {
  StopHand();
  if (Hand == nullptr || IamgeHand == nullptr) return;
  Hand->node().SetActive(true);
  Hand->localScale = {1.0f, 1.0f};
  Hand->anchoredPosition = from;
  IamgeHand->color.a = 0.0f;
  tp::SequencePtr loop = tp::NewSequence();
  strokes(*loop);
  loop->AppendInterval(kHandRest);
  SequenceHand = loop->SetLoops(-1)->SetUpdate(true);
}

void TutorialController::StopHand() {
  if (SequenceHand) SequenceHand->Kill();
  SequenceHand.reset();
  if (Hand) Hand->node().SetActive(false);
}

void TutorialController::RemapReferences(const tp::CloneMap& map) {
  map.Remap(MyCanvas);
  map.Remap(CanvasGroupTutorial0);
  map.Remap(CanvasGroupTutorial1);
  map.Remap(CanvasGroupTuto01Text);
  map.Remap(CanvasGroupTuto01Unicorn);
  for (auto& hint : CanvasGroupHint) map.Remap(hint);
  for (auto& arrow : ImageArrow) map.Remap(arrow);
  map.Remap(TextTutorial);
  map.Remap(ButtonPenMode);
  map.Remap(Skip);
  map.Remap(Hand);
  map.Remap(IamgeHand);
  map.Remap(DialogBackground);
  map.Remap(BoardCover);
}
