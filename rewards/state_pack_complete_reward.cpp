#include "rewards/state_pack_complete_reward.h"

#include <string>

#include "ads/ads_manager.h"
#include "platform/input.h"
#include "platform/node.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "presentation/audio_system.h"
#include "progress/game_data.h"
#include "progress/pack_selection.h"
#include "progress/pack_ui_element.h"
#include "rewards/currency_overlay.h"
#include "screens/state_manager.h"

namespace {

// The gift box: it waits, flies from the pack card to the middle growing to full size, squats,
// springs back as its lid flies off and the prize rises, the box falls away behind a glow, and
// the prize and the buttons fade in.
constexpr float kBoxStartScale = 0.3f;
constexpr tp::Vec2 kBoxRest{0.0f, -200.0f};
constexpr float kFlyAt = 0.5f, kFlySeconds = 0.5f;
constexpr float kSquatAt = 1.0f, kSquatSeconds = 0.3f, kSquatHeight = 0.8f;
constexpr float kOpenAt = 1.3f, kSpringSeconds = 0.2f, kOpenSeconds = 0.3f;
constexpr float kLidRise = 400.0f, kPrizeRise = 200.0f;
constexpr float kGlowAt = 1.6f, kGlowSeconds = 0.3f;
constexpr float kButtonsAt = 1.9f, kButtonsSeconds = 0.3f;

constexpr float kPrizeCountSeconds = 0.3f;
constexpr float kClaimCloseDelay = 0.6f;
constexpr float kVideoCloseDelay = 0.9f;

void SetTouchable(tp::OpacityGroup& group, bool touchable) {
  group.interactable = touchable;
  group.blocksRaycasts = touchable;
}

void SetAlpha(tp::Image* image, float alpha) {
  if (image) image->color.a = alpha;
}

// Only the height of a rectangle's scale, as its own tween.
tp::FloatTweenPtr HeightScaleTo(tp::RectTransform& rect, float end, float duration) {
  auto tween = tp::To([&rect] { return rect.localScale->y; }, [&rect](float y) { rect.localScale.SetY(y); }, end,
                      duration);
  tween->SetTarget(&rect);
  return tween;
}

}  // namespace

void StatePackCompleteReward::Awake() {
  if (Box00) Box00AnchorPos = Box00->anchoredPosition;
  if (Box01) Box01AnchorPos = Box01->anchoredPosition;
  if (BoxLid) BoxLidAnchorPos = BoxLid->anchoredPosition;
  if (Reward) RewardAnchorPos = Reward->anchoredPosition;
}

void StatePackCompleteReward::Update() {
  if (_canvas && _canvas->enabled()) ShowVideoOffer();
}

// The video button is usable while a video is ready; its look follows the flag.
void StatePackCompleteReward::ShowVideoOffer() {
  if (ButtonReward == nullptr) return;
  const AdsManager* ads = AdsManager::instance();
  ButtonReward->interactable = ads && ads->IsRewardAvailable();
}

void StatePackCompleteReward::OnEnter(bool) {
  ShowVideoOffer();  // from the first frame, not faded until the next update
  ShowPrize(kReward);
  if (Box00) Box00->anchoredPosition = Box00AnchorPos;
  if (Box01) Box01->anchoredPosition = Box01AnchorPos;
  if (BoxLid) BoxLid->anchoredPosition = BoxLidAnchorPos;
  if (Reward) Reward->anchoredPosition = RewardAnchorPos;
  for (tp::Image* part : {ImageBox00, ImageBox01, ImageBoxLid}) SetAlpha(part, 1.0f);
  if (canvasGroup) tp::FadeTo(*canvasGroup, 1.0f, durationIn)->SetUpdate(true);

  if (BoxTransform) BoxTransform->localScale = {kBoxStartScale, kBoxStartScale};
  if (Movepart1CanvasGroup) {
    Movepart1CanvasGroup->alpha = 0.0f;
    SetTouchable(*Movepart1CanvasGroup, false);
  }
  SetAlpha(Light, 0.0f);
  AudioSystem::playEffect("Gift. Achievement 3", 1.0f);
  PlayBoxSequence();
}

void StatePackCompleteReward::PlayBoxSequence() {
  tp::Tweens::Kill(this);  // a sequence of an earlier opening
  auto seq = tp::NewSequence();
  // The box comes out of the card's reward icon. Its place is read from the next frame on, once
  // the screen below has been laid out: pack selection opens this pop-up as it is entered.
  seq->InsertCallback(0.0f, [this] { PlaceBoxOnCard(); });
  if (BoxTransform) {
    seq->Insert(kFlyAt, tp::AnchoredPositionTo(*BoxTransform, kBoxRest, kFlySeconds));
    seq->Insert(kFlyAt, tp::ScaleTo(*BoxTransform, 1.0f, kFlySeconds));
    seq->Insert(kSquatAt, HeightScaleTo(*BoxTransform, kSquatHeight, kSquatSeconds));
    seq->Insert(kOpenAt, HeightScaleTo(*BoxTransform, 1.0f, kSpringSeconds));
  }
  if (BoxLid) seq->Insert(kOpenAt, tp::AnchoredPositionTo(*BoxLid, BoxLidAnchorPos + tp::Vec2{0, kLidRise}, kOpenSeconds));
  if (ImageBoxLid) seq->Insert(kOpenAt, tp::FadeTo(*ImageBoxLid, 0.0f, kOpenSeconds));
  if (Reward) seq->Insert(kOpenAt, tp::AnchoredPositionTo(*Reward, RewardAnchorPos + tp::Vec2{0, kPrizeRise}, kOpenSeconds));
  if (ImageBox00) seq->Insert(kGlowAt, tp::FadeTo(*ImageBox00, 0.0f, kGlowSeconds));
  if (ImageBox01) seq->Insert(kGlowAt, tp::FadeTo(*ImageBox01, 0.0f, kGlowSeconds));
  if (Light) seq->Insert(kGlowAt, tp::FadeTo(*Light, 1.0f, kGlowSeconds));
  if (tp::OpacityGroup* buttons = Movepart1CanvasGroup)
    seq->Insert(kButtonsAt, tp::FadeTo(*buttons, 1.0f, kButtonsSeconds)->OnComplete([buttons] {
      SetTouchable(*buttons, true);
    }));
  seq->SetUpdate(true);
  seq->SetTarget(this);
}

void StatePackCompleteReward::PlaceBoxOnCard() {
  if (BoxTransform == nullptr || packUI == nullptr || packUI->Box == nullptr) return;
  const tp::Vec2 icon = packUI->Box->TransformPoint({0, 0});
  const tp::Node* parent = BoxTransform->node().parent();
  const tp::Vec2 inParent = parent ? parent->rect().InverseTransformPoint(icon) : icon;
  BoxTransform->anchoredPosition += inParent - BoxTransform->localPosition();
}

void StatePackCompleteReward::OnExit(bool) {
  if (canvasGroup) tp::FadeTo(*canvasGroup, 0.0f, durationOut)->SetUpdate(true);
  // The finished pack's card now shows its reward as taken.
  if (StateManager* states = StateManager::instance())
    if (auto* packs = dynamic_cast<PackSelection*>(states->statePackage)) packs->UpdatePackUIElement();
}

void StatePackCompleteReward::OnCloseClicked() {
  if (StateManager* states = StateManager::instance()) states->EnableShield();
  Claim(kReward);
  CloseAfter(kClaimCloseDelay);
}

void StatePackCompleteReward::OnVideoClicked() {
  if (AdsManager* ads = AdsManager::instance())
    ads->ShowRewardVideo([this](bool rewarded) { OnRewardVideoEnded(rewarded); }, "packComplete");
}

void StatePackCompleteReward::OnRewardVideoEnded(bool rewarded) {
  if (!rewarded) return;  // the claim is still there
  if (StateManager* states = StateManager::instance()) states->EnableShield();
  AudioSystem::playEffect("Claim x5. Matching 5", 1.0f);
  tp::To([] { return static_cast<float>(kReward); }, [this](float value) { ShowPrize(static_cast<int>(value)); },
         static_cast<float>(kVideoReward), kPrizeCountSeconds)
      ->From(static_cast<float>(kReward))
      ->SetUpdate(true)
      ->SetTarget(this)
      ->OnComplete([this] {
        ShowPrize(kVideoReward);
        Claim(kVideoReward);
      });
  CloseAfter(kVideoCloseDelay);
}

void StatePackCompleteReward::Claim(int coins) {
  if (packUI && packUI->pack) {
    if (GameData1::ClaimCompleteReward(packUI->pack->id, coins)) CurrencyOverlay::ShowGemGained(coins);
    return;
  }
  CurrencyOverlay::IncreaseGem(coins);
}

void StatePackCompleteReward::CloseAfter(float seconds) {
  tp::DelayedCall(
      seconds,
      [] {
        if (StateManager* states = StateManager::instance()) states->ExitPopUp();
      },
      true);
}

void StatePackCompleteReward::ShowPrize(int value) {
  if (PriczeText) PriczeText->text = std::to_string(value);
}

void StatePackCompleteReward::RemapReferences(const tp::CloneMap& map) {
  GameState::RemapReferences(map);
  map.Remap(ButtonReward);
  map.Remap(BoxTransform);
  map.Remap(Box00);
  map.Remap(Box01);
  map.Remap(BoxLid);
  map.Remap(ImageBox00);
  map.Remap(ImageBox01);
  map.Remap(ImageBoxLid);
  map.Remap(Light);
  map.Remap(Reward);
  map.Remap(canvasGroup);
  map.Remap(Movepart1CanvasGroup);
  map.Remap(PriczeText);
}
