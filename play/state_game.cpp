#include "play/state_game.h"

#include "platform/input.h"
#include "platform/node.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "play/game_controller.h"
#include "puzzle/picture_data.h"
#include "rewards/currency_overlay.h"
#include "presentation/extension_methods.h"
#include "tutorial/tutorial_controller.h"

namespace {

constexpr float kHeartsFadeSeconds = 0.3f;
constexpr float kHeartPopDelay = 0.5f;
constexpr float kHeartPopStagger = 0.2f;
constexpr float kHeartPopSeconds = 0.2f;
constexpr float kHeartPopScale = 1.5f;
constexpr float kHeartLossSeconds = 0.3f;
constexpr tp::Vec2 kHeartShake{-20.0f, 0.0f};
constexpr float kSizeBadgeDelay = 1.0f;
constexpr float kSizeBadgeSlide = 0.4f;
constexpr float kKnobSlide = 0.3f;
constexpr float kPenIconIn = 0.2f;
constexpr float kPenIconOut = 0.1f;

void SetShown(tp::Component* component, bool shown) {
  if (component) component->node().SetActive(shown);
}

void SetShown(tp::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

const void* Target(const tp::Component* component) { return component; }

}  // namespace

void StateGame::Start() {
  if (started_) return;
  started_ = true;
  if (HintPrice) HintPrice->text = kHintPrice;
  V2OriginalUINeedShift.clear();
  for (tp::RectTransform* rect : RtUINeedShift) V2OriginalUINeedShift.push_back(rect ? rect->anchoredPosition : tp::Vec2{});
}

void StateGame::OnEnter(bool /*isAnim*/) {}
void StateGame::OnExit(bool /*isAnim*/) {}

void StateGame::OnLoadNewPic(bool isTutorial) {
  Start();  // the board may ask before the first frame
  if (isTutorial) {
    SetShown(SizeInfo ? &SizeInfo->node() : nullptr, true);
    if (Panel) Panel->anchoredPosition = {0.0f, -kTutorialPanelDrop};
    if (CurrencyOverlay* overlay = CurrencyOverlay::instance()) overlay->OnTutorial();
    SetShown(HeartMode, false);
    SetShown(ClassicMode, false);
    SetShown(LevelInfo, false);
    SetShown(SizeHolder, false);
    SetShown(Hint, false);
    return;
  }
  if (Panel) Panel->anchoredPosition = {0.0f, 0.0f};
  OnHeartLessModeChange();
  SetShown(LevelInfo, true);
  SetShown(SizeHolder, true);
  SetShown(Hint, true);
  if (const GameController* controller = GameController::instance(); controller && controller->picture() && Size)
    Size->text = std::to_string(controller->picture()->size.x) + "x" + std::to_string(controller->picture()->size.y);
  if (HeartMode) tp::FadeTo(*HeartMode, 1.0f, kHeartsFadeSeconds)->SetUpdate(true);
  if (SizeInfo) {
    tp::RectTransform* badge = SizeInfo;
    badge->node().SetActive(false);
    tp::Tweens::Kill(this);  // the badge of a level loaded a moment ago
    tp::DelayedCall(kSizeBadgeDelay, [badge] {
      badge->node().SetActive(true);
      ExtensionMethods::Show(*badge, eDirection::Left, {0, 1}, {0, 1}, {}, {}, tp::Ease::OutCirc, kSizeBadgeSlide, 0.0f);
    }, true)->SetTarget(this);
  }
}

void StateGame::OnHeartLessModeChange() {
  const GameController* controller = GameController::instance();
  const bool classic = controller && controller->IsHeartlessMode;
  SetShown(ClassicMode, classic);
  SetShown(Undo, classic);
  SetShown(HeartMode, !classic);
}

void StateGame::OnAddLives(int32_t totalLives) {
  for (int32_t i = 0; i < 3; ++i) {
    tp::Image* heart = Hearts[static_cast<size_t>(i)];
    tp::Image* slot = HeartBackgrounds[static_cast<size_t>(i)];
    if (heart == nullptr) continue;
    tp::Tweens::Kill(Target(heart));
    tp::Tweens::Kill(&heart->rect());
    heart->color.a = 0.0f;
    if (i < totalLives) {
      const float delay = kHeartPopDelay + kHeartPopStagger * static_cast<float>(i);
      heart->rect().localScale = {kHeartPopScale, kHeartPopScale};
      // The empty slot stays until its heart has popped in: hidden at once, the row would show
      // a gap for the whole delay (two of three hearts after a free life).
      if (slot) slot->color.a = 1.0f;
      tp::FadeTo(*heart, 1.0f, kHeartPopSeconds)->SetDelay(delay)->SetUpdate(true)->OnComplete([slot] {
        if (slot) slot->color.a = 0.0f;
      });
      tp::ScaleTo(heart->rect(), 1.0f, kHeartPopSeconds)->SetDelay(delay)->SetUpdate(true);
    } else {
      heart->rect().localScale = {1.0f, 1.0f};
      if (slot) slot->color.a = 1.0f;
    }
  }
}

void StateGame::OnMistake(int32_t lives) {
  if (lives < 0 || lives > 2) return;
  tp::RectTransform* holder = HeartParents[static_cast<size_t>(lives)];
  tp::Image* heart = Hearts[static_cast<size_t>(lives)];
  tp::Image* slot = HeartBackgrounds[static_cast<size_t>(lives)];
  const auto empty = [heart, slot] {
    if (heart) {
      tp::Tweens::Kill(Target(heart));
      tp::Tweens::Kill(&heart->rect());
      tp::FadeTo(*heart, 0.0f, kHeartLossSeconds)->SetUpdate(true);
    }
    if (slot) slot->color.a = 1.0f;
  };
  if (holder == nullptr) {
    empty();
    return;
  }
  tp::PunchPosition(*holder, kHeartShake, kHeartLossSeconds, 10, 0.5f)->SetUpdate(true)->OnComplete(empty);
}

void StateGame::OnModeChange(bool isMarkMode) {
  if (switchPoint) {
    tp::Tweens::Kill(switchPoint);
    switchPoint->node().SetActive(true);
    const float x = isMarkMode ? switchPointOffset : -switchPointOffset;
    tp::AnchoredPositionTo(*switchPoint, {x, switchPoint->anchoredPosition->y}, kKnobSlide)
        ->SetEase(tp::Ease::OutBounce)
        ->SetUpdate(true);
  }
  if (mark) {
    tp::Tweens::Kill(Target(mark));
    tp::FadeTo(*mark, isMarkMode ? 1.0f : 0.0f, isMarkMode ? kPenIconIn : kPenIconOut)->SetUpdate(true);
  }
  if (cross) {
    tp::Tweens::Kill(Target(cross));
    tp::FadeTo(*cross, isMarkMode ? 0.0f : 1.0f, isMarkMode ? kPenIconOut : kPenIconIn)->SetUpdate(true);
  }
}

void StateGame::OnHintModeStatusChange(bool isHintActive) {
  if (switchPoint) switchPoint->node().SetActive(!isHintActive);
  if (HintLit) HintLit->SetActive(isHintActive);
}

void StateGame::OnComplete() {
  if (HeartMode) tp::FadeTo(*HeartMode, 0.0f, kHeartsFadeSeconds)->SetUpdate(true);
}

void StateGame::OnResizeGrid(float offset) {
  Start();
  for (size_t i = 0; i < RtUINeedShift.size() && i < V2OriginalUINeedShift.size(); ++i)
    if (RtUINeedShift[i]) RtUINeedShift[i]->anchoredPosition = V2OriginalUINeedShift[i] + tp::Vec2{0.0f, offset};
}

// In the tutorial the pen changes only at the steps that teach it, and only towards the pen
// that step asks for.
void StateGame::OnPenModeClicked() {
  GameController* controller = GameController::instance();
  if (controller == nullptr) return;
  if (!controller->IsTutorial) {
    controller->OnModeClicked();
    return;
  }
  const TutorialController* tutorial = TutorialController::instance();
  const int32_t step = tutorial ? tutorial->TutorialIndex() : 0;
  const bool paint = controller->isMarkMode;
  if ((step == 1 && !paint) || (step == 9 && paint) || (step == 14 && !paint)) controller->OnModeClicked();
}

void StateGame::RemapReferences(const tp::CloneMap& map) {
  GameState::RemapReferences(map);
  map.Remap(Panel);
  map.Remap(HeartMode);
  map.Remap(ClassicMode);
  map.Remap(Undo);
  map.Remap(Hint);
  map.Remap(DotsCounter);
  for (auto& heart : Hearts) map.Remap(heart);
  for (auto& slot : HeartBackgrounds) map.Remap(slot);
  for (auto& holder : HeartParents) map.Remap(holder);
  map.Remap(switchPoint);
  map.Remap(mark);
  map.Remap(cross);
  map.Remap(Size);
  map.Remap(SizeInfo);
  map.Remap(SizeHolder);
  map.Remap(HintPrice);
  map.Remap(LevelInfo);
  for (auto& rect : RtUINeedShift) map.Remap(rect);
}
