/*
 * Runs the screen that follows a solved board, from its animated entrance to the payment of coins
 * and the change to pack selection. OnEnter puts the pieces back to their starting state, lays the
 * preview over the board, lets ChooseVariant pick the lower panel and starts C_AnimEnter, which
 * plays the steps one after another and launches the star as a second routine. The prize handlers
 * store the coins first, then animate them and schedule the exit with LeaveAfter, while the plain
 * way on leaves at once. Animations and delays run on real time, and the designer references are
 * mostly checked for null, so an absent piece usually just drops its step.
 */
#include "screens/state_level_complete.h"

#include <string>

#include "ads/ads_manager.h"
#include "daily/daily_puzzle.h"
#include "editor/made_packs.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/rect_transform.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "play/game_controller.h"
#include "presentation/audio_system.h"
#include "presentation/vibrate_manager.h"
#include "progress/game_data.h"
#include "progress/pack_data.h"
#include "progress/pack_manager.h"
#include "puzzle/grid.h"
#include "rewards/currency_overlay.h"
#include "screens/state_manager.h"
#include "services/game_service_mgr.h"
#include "services/share_controller.h"

namespace {

// StateManager finds screens by exact name, so this must equal the name of the pack selection
// object; the same literal is compared in StateManager::TellCoinOverlayOfScreen.
constexpr const char* kNextScreen = "PACKSELECTION";
constexpr const char* kStarSound = "Achievement_Star2";
constexpr const char* kVideoPrizeSound = "Claim x5. Matching 5";

// The entrance, in seconds of real time.
constexpr float kPreviewFadeIn = 0.15f;
constexpr float kStep = 0.3f;  // every other step of the entrance
constexpr float kStarFadeIn = 0.15f;
constexpr float kStarShrink = 0.5f;
constexpr float kStarStartScale = 3.0f;
// Shorter than kStarPause, so the star has landed about 0.5 s before the card moves on.
constexpr float kStarFlight = 1.0f;
constexpr float kStarPause = 1.5f;  // the card waits for the star before it moves up
constexpr float kLiftedScale = 0.77f;
constexpr float kRestingScale = 0.72f;
// The guided puzzle's lower panel starts further down.
constexpr tp::Vec2 kTutorialPanelDrop{0.0f, -100.0f};
// The star curves out to the left and up before it heads for the counter.
constexpr tp::Vec2 kStarBend{-300.0f, 200.0f};

// How long after a choice the screen leaves, so the coins can be seen flying in.
constexpr float kLeaveAfterPrize = 1.5f;
// The count-up takes the first 0.3 s of this, which leaves 1.5 s for the coins, as long as after
// the plain prize.
constexpr float kLeaveAfterVideoPrize = 1.8f;
constexpr float kPrizeCount = 0.3f;

// Converting to the Component base first gives one address per object, whichever derived pointer
// type the caller holds.
const void* TargetOf(const tp::Component* component) { return component; }

// Waits until the animation has run to its end (or was stopped).
tp::Wait Finished(tp::TweenPtr tween) {
  // The tween is captured by value because the condition is still polled after this function has
  // returned.
  return tp::WaitUntil([tween] { return !tween->IsActive(); });
}

void SetShown(tp::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

void SetAlpha(tp::Graphic* graphic, float alpha) {
  if (graphic) graphic->color.a = alpha;
}

// SetUpdate(true) puts the tween on unscaled time, in step with the real-time waits in C_AnimEnter
// and the unscaled clock in IAddStar.
tp::TweenPtr Fade(tp::Graphic& graphic, float alpha, float seconds) {
  return tp::FadeTo(graphic, alpha, seconds)->SetUpdate(true);
}

tp::TweenPtr Fade(tp::OpacityGroup& group, float alpha, float seconds) {
  return tp::FadeTo(group, alpha, seconds)->SetUpdate(true);
}

tp::TweenPtr MoveTo(tp::RectTransform& rect, tp::Vec2 to, float seconds) {
  return tp::AnchoredPositionTo(rect, to, seconds)->SetUpdate(true);
}

tp::TweenPtr ScaleTowards(tp::RectTransform& rect, float scale, float seconds) {
  return tp::ScaleTo(rect, scale, seconds)->SetUpdate(true);
}

}  // namespace

// Has to run before the first OnEnter, because UpdatePreviewImageDeltaSize overwrites sizeDelta
// with the board's size. SizeDeltaTo() works from the copy taken here.
void StateLevelComplete::Start() {
  if (PreviewIamgeRectTransform) {
    PreviewImageSizeDelta = PreviewIamgeRectTransform->sizeDelta;
    PreviewImageAnchorPos = PreviewIamgeRectTransform->anchoredPosition;
  }
}

void StateLevelComplete::Update() {
  // StateManager hides a screen by disabling its canvas, so a hidden screen skips the query.
  if (Reward == nullptr || _canvas == nullptr || !_canvas->enabled()) return;
  const AdsManager* ads = AdsManager::instance();
  Reward->interactable = ads != nullptr && ads->IsRewardAvailable();
}

void StateLevelComplete::OnEnter(bool /*isAnim*/) {
  // The screen may come again before its last entrance ended: start every piece afresh.
  entry_.Stop();
  // The flight has its own handle, apart from entry_, and would otherwise go on moving the star.
  starFlight_.Stop();
  // The prize count-up and the delayed exit both carry this screen as their target. An exit still
  // pending from the last visit would otherwise close the new one.
  tp::Tweens::Kill(this);
  // A video prize leaves 100 in this text, so the plain offer is written again.
  if (PrizeText) PrizeText->text = std::to_string(kPrize);
  ResetPieces();
  // Comes after ResetPieces, which returns the card to scale 1 and pos1. The preview is measured
  // in its parent's space, so resetting the card afterwards would shift the picture off the board.
  UpdatePreviewImageDeltaSize();

  const GameController* controller = GameController::instance();
  const bool tutorial = controller != nullptr && controller->IsTutorial;
  tp::Log::Warning(std::string("Clear - Istutorial ") + (tutorial ? "True" : "False"));
  const bool isPackFinished = ChooseVariant(tutorial);
  entry_ = tp::Routines::Start(*this, C_AnimEnter(isPackFinished));
}

// Undoes the HideButtonPause of ResetPieces. StateManager::LoadState has already told the overlay
// about the next screen when this runs.
void StateLevelComplete::OnExit(bool /*isAnim*/) {
  if (CurrencyOverlay* overlay = CurrencyOverlay::instance()) overlay->ShowButtonPause();
}

// Stops the tweens piece by piece as well as setting the values, since a tween still running would
// write over the reset on its next step.
void StateLevelComplete::ResetPieces() {
  SetAlpha(Preview, 0.0f);
  if (CurrencyOverlay* overlay = CurrencyOverlay::instance()) overlay->HideButtonPause();
  SetAlpha(Backgroud, 0.0f);
  if (Border) {
    tp::Tweens::Kill(TargetOf(Border));
    Border->alpha = 0.0f;
  }
  if (MovePart) {
    tp::Tweens::Kill(MovePart);
    MovePart->localScale = {1.0f, 1.0f};
    MovePart->anchoredPosition = pos1;
  }
  if (MovePart1) tp::Tweens::Kill(MovePart1);
  if (PreviewIamgeRectTransform) tp::Tweens::Kill(PreviewIamgeRectTransform);
  for (tp::Graphic* piece : {static_cast<tp::Graphic*>(Preview), static_cast<tp::Graphic*>(Backgroud),
                             static_cast<tp::Graphic*>(Light1), static_cast<tp::Graphic*>(Light2),
                             static_cast<tp::Graphic*>(IMovingStar)})
    if (piece) tp::Tweens::Kill(TargetOf(piece));
  if (RMovingStar) tp::Tweens::Kill(RMovingStar);
  SetAlpha(Light1, 0.0f);
  SetAlpha(Light2, 0.0f);
  if (ShareButtonCanvasGroup) {
    tp::Tweens::Kill(TargetOf(ShareButtonCanvasGroup));
    ShareButtonCanvasGroup->alpha = 0.0f;
    // Keeps the share button from taking touches until the last step of the entrance turns this on
    // again.
    ShareButtonCanvasGroup->blocksRaycasts = false;
  }
}

// The result is also true for made and daily puzzles, which count as finished here. The tutorial
// returns false although it has no star either, so C_AnimEnter tests for it separately.
bool StateLevelComplete::ChooseVariant(bool tutorial) {
  SetShown(TutorialPart, tutorial);
  if (tutorial) {
    SetShown(RewardPart, false);
    SetShown(NonRewardPart, false);
    SetShown(IMovingStar ? &IMovingStar->node() : nullptr, false);
    // With the default positions the panel starts at y = -1300 - 100 = -1400 and still rises to
    // -310 in the same time as the others.
    if (MovePart1) MovePart1->anchoredPosition = movePart1Pos1 + kTutorialPanelDrop;
    return false;
  }
  // The finished flag is set only when pack selection next looks at the pack, so the solve of a
  // pack's last level still earns its star and coins.
  const GameController* controller = GameController::instance();
  // Made puzzles earn neither stars nor coins, and a daily puzzle pays when it is solved and adds
  // no star: both show what a replay shows.
  const bool madePuzzle = controller != nullptr && controller->packData != nullptr &&
                          editor::IsMadePuzzlePack(controller->packData->id);
  const bool isDaily = controller != nullptr && DailyPuzzle::IsDaily(controller->packData);
  const bool isPackFinished = madePuzzle || isDaily ||
                              (controller != nullptr && controller->packData != nullptr &&
                               GameData1::IsPackFinish(controller->packData->id));
  if (NonRewardCaption) {
    // Read before the assignments below replace the text; otherwise a replay after a made puzzle
    // would still say "Solved!".
    if (replayCaption_.empty()) replayCaption_ = NonRewardCaption->text;
    const DailyPuzzle* daily = DailyPuzzle::instance();
    if (madePuzzle) NonRewardCaption->text = "Solved!";
    else if (isDaily && daily) NonRewardCaption->text = daily->CompleteCaption(replayCaption_);
    else NonRewardCaption->text = replayCaption_;
  }
  SetShown(NonRewardPart, isPackFinished);
  SetShown(RewardPart, !isPackFinished);
  // IAddStar switches the star's node off when it lands, so it has to be switched on again for
  // each new flight.
  SetShown(IMovingStar ? &IMovingStar->node() : nullptr, !isPackFinished);
  if (!isPackFinished) {
    SetAlpha(IMovingStar, 0.0f);
    if (RMovingStar) RMovingStar->anchoredPosition = movingStarPos1;
  }
  if (MovePart1) MovePart1->anchoredPosition = movePart1Pos1;
  return isPackFinished;
}

// Only awaited tweens hold up the sequence; the others run beside the next awaited one. With all
// pieces present, the steps before the star take 0.15 + 4 * 0.3 = 1.35 s. The star adds 1.5 s and
// the move up 0.3 s, so the share button starts to appear after about 3.15 s.
tp::Routine StateLevelComplete::C_AnimEnter(bool isPackFinished) {
  const GameController* controller = GameController::instance();
  const bool tutorial = controller != nullptr && controller->IsTutorial;
  if (Preview) co_await Finished(Fade(*Preview, 1.0f, kPreviewFadeIn));
  if (Backgroud) co_await Finished(Fade(*Backgroud, 1.0f, kStep));
  if (PreviewIamgeRectTransform) {
    // Resizing runs alongside the move below; both last kStep, so waiting for the move covers the
    // two.
    tp::SizeDeltaTo(*PreviewIamgeRectTransform, SizeDeltaTo(), kStep)->SetUpdate(true);
    co_await Finished(MoveTo(*PreviewIamgeRectTransform, {0.0f, 0.0f}, kStep));
  }
  if (MovePart) co_await Finished(MoveTo(*MovePart, pos2, kStep));

  if (MovePart) ScaleTowards(*MovePart, kLiftedScale, kStep);
  if (Light1) Fade(*Light1, 1.0f, kStep);
  if (Light2) Fade(*Light2, 1.0f, kStep);
  if (Border) co_await Finished(Fade(*Border, 1.0f, kStep));

  if (!tutorial && !isPackFinished && IMovingStar && RMovingStar) {
    RMovingStar->localScale = {kStarStartScale, kStarStartScale};
    Fade(*IMovingStar, 1.0f, kStarFadeIn);
    ScaleTowards(*RMovingStar, 1.0f, kStarShrink)->SetEase(tp::Ease::OutSine);
    // Started as a separate routine so that this one can time the pause while the star is in the
    // air.
    starFlight_ = tp::Routines::Start(*this, IAddStar());
    co_await tp::WaitRealSeconds(kStarPause);
  }

  if (Light1) Fade(*Light1, 0.0f, kStep);
  if (Light2) Fade(*Light2, 0.0f, kStep);
  if (MovePart) ScaleTowards(*MovePart, kRestingScale, kStep);
  if (MovePart1) MoveTo(*MovePart1, movePart1Pos2, kStep);
  if (MovePart) co_await Finished(MoveTo(*MovePart, pos3, kStep));

  if (ShareButtonCanvasGroup) {
    ShareButtonCanvasGroup->blocksRaycasts = true;
    Fade(*ShareButtonCanvasGroup, 1.0f, kStep);
  }
}

tp::Routine StateLevelComplete::IAddStar() {
  const tp::Vec2 p0 = movingStarPos1;
  const tp::Vec2 p1 = movingStarPos1 + kStarBend;
  const tp::Vec2 p2 = movingStarPos2;
  // The loop ends once elapsed reaches kStarFlight, so the curve is sampled only below t = 1 and
  // the exact end point is set after it.
  for (float elapsed = 0.0f; elapsed < kStarFlight; elapsed += tp::Time::UnscaledDeltaTime()) {
    if (RMovingStar) RMovingStar->anchoredPosition = CalculateQuadraticBezierPoint(elapsed / kStarFlight, p0, p1, p2);
    co_await tp::NextFrame();
  }
  if (RMovingStar) RMovingStar->anchoredPosition = p2;

  // The star has reached the counter: it counts this level already.
  AudioSystem::playEffect(kStarSound, 1.0f);
  if (VibrateManager* haptics = VibrateManager::instance()) haptics->Haptic(HapticTypes::LightImpact);
  if (CurrencyOverlay* overlay = CurrencyOverlay::instance()) overlay->UpdateStarValueText();
  if (GameServiceMgr* service = GameServiceMgr::instance(); service && PackManager::instance())
    service->PostTotalLevel(PackManager::instance()->GetTotalLevelFinished());
  SetShown(IMovingStar ? &IMovingStar->node() : nullptr, false);
}

void StateLevelComplete::OnNoThanksClicked() {
  // Keeps touches off the buttons during the delay, so the prize is not claimed by a second tap.
  // LoadState lowers the shield when the change is done.
  if (StateManager* states = StateManager::instance()) states->EnableShield();
  GameData1::ClaimLevelPrize(kPrize);  // stored before anything is shown
  CurrencyOverlay::ShowGemGained(kPrize);
  LeaveAfter(kLeaveAfterPrize);
}

void StateLevelComplete::OnMultipleRewardClicked() {
  AdsManager* ads = AdsManager::instance();
  if (ads == nullptr) {
    tp::Log::Warning("No rewarded videos in this game");
    return;
  }
  // Nothing is paid here; the coins depend on the callback's answer. It captures this, so the
  // screen must still exist when the video ends.
  ads->ShowRewardVideo([this](bool rewarded) { OnMultipleRewardVideoEnded(rewarded); }, kVideoPlacement);
}

void StateLevelComplete::OnMultipleRewardVideoEnded(bool rewarded) {
  // Returns before the shield goes up, so both offers can still be tapped.
  if (!rewarded) return;
  if (StateManager* states = StateManager::instance()) states->EnableShield();
  AudioSystem::playEffect(kVideoPrizeSound, 1.0f);
  tp::Text* prize = PrizeText;
  const auto show = [prize](int value) {
    if (prize) prize->text = std::to_string(value);
  };
  // The prize is stored the moment the video has paid it; the count-up is only for the eye.
  GameData1::ClaimLevelPrize(kVideoPrize);
  // The getter and the setter share this value, which must outlive the function while the tween
  // runs. It climbs linearly from 20 to 100 and stands at 60 halfway.
  auto count = std::make_shared<float>(static_cast<float>(kPrize));
  tp::To([count] { return *count; }, [count, show](float value) {
    *count = value;
    // The cast drops the fraction, so 59.9 is shown as 59; the completion handler writes the exact
    // final amount.
    show(static_cast<int>(value));
  }, static_cast<float>(kVideoPrize), kPrizeCount)
      ->SetEase(tp::Ease::Linear)
      ->SetUpdate(true)
      ->SetTarget(this)
      ->OnComplete([show] {
        show(kVideoPrize);
        CurrencyOverlay::ShowGemGained(kVideoPrize);
      });
  LeaveAfter(kLeaveAfterVideoPrize);
}

// Pays nothing and needs no shield of its own, since LoadState switches screens within this call.
void StateLevelComplete::OnNextClicked() { LeaveToPackSelection(); }

void StateLevelComplete::OnShareClick() { ShareController::Share(); }

void StateLevelComplete::LeaveAfter(float seconds) {
  tp::DelayedCall(seconds, [this] { LeaveToPackSelection(); }, /*realTime=*/true)->SetTarget(this);
}

void StateLevelComplete::LeaveToPackSelection() {
  // The confetti belongs to the game controller, so hiding this screen's canvas would not end it.
  if (GameController* controller = GameController::instance(); controller && controller->ConfettiRain) {
    controller->ConfettiRain->Stop();
    controller->ConfettiRain->node().SetActive(false);
  }
  if (StateManager* states = StateManager::instance()) states->LoadState(kNextScreen);
}

// The weights add up to 1: t = 0 gives p0, t = 1 gives p2, and p1 only pulls the curve towards
// itself. With the star's default points (0, -300), (-300, -100) and (-62.3, 670), t = 0.5 gives
// about (-165.6, 42.5).
tp::Vec2 StateLevelComplete::CalculateQuadraticBezierPoint(float t, tp::Vec2 p0, tp::Vec2 p1, tp::Vec2 p2) {
  const float u = 1.0f - t;
  return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

void StateLevelComplete::UpdatePreviewImageDeltaSize() {
  if (Grid == nullptr || PreviewIamgeRectTransform == nullptr) return;
  tp::RectTransform& preview = *PreviewIamgeRectTransform;
  const tp::Node* parent = preview.node().parent();
  if (parent == nullptr) return;
  // The board's corners as the card sees them: the picture covers the board square for square,
  // wherever the game screen has put it (the guided puzzle's board included).
  const tp::Rect board = Grid->WorldRect();
  const tp::Vec2 low = parent->rect().InverseTransformPoint(board.Min());
  const tp::Vec2 high = parent->rect().InverseTransformPoint(board.Max());
  // Corners at (-400, -300) and (400, 500) give a size of (800, 800) and a centre of (0, 100).
  // Using the difference as sizeDelta and the midpoint as position relies on unstretched anchors
  // and a centred pivot.
  preview.sizeDelta = high - low;
  preview.SetLocalPosition((low + high) * 0.5f);
}

tp::Vec2 StateLevelComplete::SizeDeltaTo() const {
  const GameController* controller = GameController::instance();
  // Without a board to measure, the picture keeps its designed size.
  if (controller == nullptr || controller->grid == nullptr) return PreviewImageSizeDelta;
  return SizeDeltaTo(PreviewImageSizeDelta, controller->grid->size);
}

// The longer side keeps its designed length and the other shrinks in proportion: for a designed
// 500 x 500, a 10 x 5 board gives 500 x 250 and a 5 x 10 board 250 x 500. The result has the
// board's shape only if the designed size is square. A zero or negative count returns the designed
// size.
tp::Vec2 StateLevelComplete::SizeDeltaTo(tp::Vec2 designed, tp::Vec2i squares) {
  const float w = static_cast<float>(squares.x);
  const float h = static_cast<float>(squares.y);
  if (w <= 0.0f || h <= 0.0f || w == h) return designed;
  if (w > h) return {designed.x, designed.y * h / w};
  return {designed.x * w / h, designed.y};
}

void StateLevelComplete::RemapReferences(const tp::CloneMap& map) {
  // The base class remaps its own references first; the calls below then do the same for this
  // screen's pointers.
  GameState::RemapReferences(map);
  map.Remap(Reward);
  map.Remap(ShareButtonCanvasGroup);
  map.Remap(Backgroud);
  map.Remap(Border);
  map.Remap(MovePart);
  map.Remap(MovePart1);
  map.Remap(Preview);
  map.Remap(Name);
  map.Remap(RewardPart);
  map.Remap(NonRewardPart);
  map.Remap(NonRewardCaption);
  map.Remap(TutorialPart);
  map.Remap(PrizeText);
  map.Remap(IMovingStar);
  map.Remap(RMovingStar);
  map.Remap(Light1);
  map.Remap(Light2);
  map.Remap(PreviewIamgeRectTransform);
}
