/*
 * Keeps the coin and star counters in step with stored progress and adapts the bar to the screen
 * or pop-up showing. A coin change is stored in GameData1 first and only then starts a routine on
 * the live bar, so the total does not depend on an animation. The routines work back from the
 * stored total to the number to start from, and end by showing the stored total again. The other
 * methods set the control's face, the counters' drawing order, the panel's place and the bar's
 * opacity.
 */
#include "rewards/currency_overlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "play/game_controller.h"
#include "presentation/audio_system.h"
#include "presentation/extension_methods.h"
#include "presentation/pool_manager.h"
#include "presentation/vibrate_manager.h"
#include "progress/game_data.h"
#include "progress/pack_manager.h"
#include "screens/state_manager.h"

namespace {

// A grant: a short pause, the coins burst out and fly one after another into the counter, which
// counts up once most of them have landed.
constexpr float kFlightStartDelay = 0.1f;
constexpr int kMaxFlyingCoins = 10;
constexpr int kBurstSpread = 150;  // each axis, either way
constexpr float kBurstSeconds = 0.3f;
constexpr float kFlightDelay = 0.3f;
constexpr float kFlightStagger = 0.02f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kCountUpDelay = 0.7f;
constexpr float kCountSeconds = 0.3f;

constexpr float kStarPulseScale = 1.3f;
constexpr float kStarPulseSeconds = 0.2f;
constexpr float kPauseFadeSeconds = 0.3f;
constexpr float kNudgeSeconds = 0.6f;
constexpr float kNudge = 0.2f;
constexpr float kReturnSeconds = 0.3f;

// The pop-ups that pay coins: the counter and the coins flying into it draw above them.
bool PaysCoins(const std::string& popupName) {
  return popupName == "COMPLETEREWARD" || popupName == "OUTOFGOLD";
}

// The count `t` seconds into a run from `from` to `to`, truncated toward zero.
int CountAt(int from, int to, float t) {
  // Halfway through, at 0.15 of 0.3 seconds, a run from 100 to 150 shows 125. The subtraction is
  // done in double, so totals far apart cannot overflow, and t must stay within 0 and
  // kCountSeconds for the result to stay between the two ends.
  const double share = static_cast<double>(t) / kCountSeconds;
  return static_cast<int>(from + (static_cast<double>(to) - from) * share);
}

void SetShown(tp::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

void SetOrder(tp::Canvas* canvas, int order) {
  if (canvas) canvas->sortingOrder = order;
}

// Where a rectangle's anchored position puts its pivot on a world point.
tp::Vec2 AnchoredPositionAt(const tp::RectTransform& rect, tp::Vec2 world) {
  // Adds the distance still to go in the parent's space, so the rectangle's anchors need not be
  // known: anchored at 10 with its pivot at -40, a target at 60 gives 10 + 100 = 110. The
  // rectangle must already hang under its final parent.
  const tp::Node* parent = rect.node().parent();
  const tp::Vec2 inParent = parent ? parent->rect().InverseTransformPoint(world) : world;
  return rect.anchoredPosition + (inParent - rect.localPosition());
}

// Local (0, 0) is the pivot, so this is the middle of the rectangle only when the pivot is.
tp::Vec2 WorldCentre(const tp::RectTransform& rect) { return rect.TransformPoint({0, 0}); }

std::string PositionText(tp::Vec2 p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.1f, %.1f)", p.x, p.y);
  return text;
}

}  // namespace

void CurrencyOverlay::Start() {
  if (moveablePanel) {
    // MoveAlittle and GoBack both work from these anchors, so they have to be read while the panel
    // is at rest.
    _anchorMin = moveablePanel->anchorMin;
    _anchorMax = moveablePanel->anchorMax;
  }
  UpdateGemValue(GameData1::GetGem());
  // The catalogue may have woken before the bar and found no one to show its star count.
  if (PackManager::instance()) UpdateStarValueText();
}

void CurrencyOverlay::IncreaseGem(int volume) {
  GameData1::IncreaseGem(volume);  // stored before anything is shown
  ShowGemGained(volume);
}

bool CurrencyOverlay::IncreaseGem(int volume, const std::vector<std::pair<std::string, int64_t>>& alongside) {
  if (!GameData1::IncreaseGemWith(volume, alongside)) return false;
  ShowGemGained(volume);
  return true;
}

void CurrencyOverlay::ShowGemGained(int volume) {
  CurrencyOverlay* overlay = instance();
  // With no active bar only the animation is skipped; the coins are already in the store.
  if (overlay && overlay->isActiveAndEnabled())
    tp::Routines::Start(*overlay, overlay->C_IncreaseGem(volume));
}

void CurrencyOverlay::DecreaseGem(int amount) {
  GameData1::IncreaseGem(-amount);
  ShowGemSpent(amount);
}

void CurrencyOverlay::ShowGemSpent(int amount) {
  CurrencyOverlay* overlay = instance();
  if (overlay && overlay->isActiveAndEnabled())
    tp::Routines::Start(*overlay, overlay->C_DecreaseGem(amount));
}

tp::Routine CurrencyOverlay::C_IncreaseGem(int volume) {
  co_await tp::WaitRealSeconds(kFlightStartDelay);
  // A grant of 3 sends 3 coins and one of 500 sends 10. Zero or less sends none, yet the count
  // below still runs.
  if (volume > 0 && Coin) {
    const tp::Vec2 target = WorldCentre(*Coin);
    const int coins = std::min(volume, kMaxFlyingCoins);
    for (int i = 0; i < coins; ++i) LaunchCoin(i, target);
  }
  // Measured from the launch, the first coin lands at 0.3 + 0.5 = 0.8 seconds and a tenth at 0.3 +
  // 9 × 0.02 + 0.5 = 0.98, while the count runs from 0.7 to about 1.0.
  co_await tp::WaitRealSeconds(kCountUpDelay);

  // The store already holds the grant, so 150 stored after a grant of 50 counts from 100. It is
  // read after the waits, so a change stored meanwhile is included.
  const int start = GameData1::GetGem() - volume;
  for (float t = 0.0f; t < kCountSeconds; t += tp::Time::UnscaledDeltaTime()) {
    ShowCount(CountAt(start, start + volume, t));
    co_await tp::NextFrame();
  }
  // The loop stops short of the full time, so the end value has to be set here; reading the store
  // again also settles the counter when several changes overlap.
  ShowCount(GameData1::GetGem());
}

tp::Routine CurrencyOverlay::C_DecreaseGem(int amount) {
  const int old = GameData1::GetGem() + amount;  // the total before spending
  ShowCount(old);
  co_await tp::NextFrame();
  // A frame has passed since the old total was shown, so the run starts one frame in instead of
  // showing that total twice.
  for (float t = tp::Time::UnscaledDeltaTime(); t < kCountSeconds; t += tp::Time::UnscaledDeltaTime()) {
    ShowCount(CountAt(old, old - amount, t));
    co_await tp::NextFrame();
  }
  ShowCount(GameData1::GetGem());
}

// One coin bursts out of the origin to a random spot near it, then, a little after the coins
// before it, dives into the counter's icon and goes back to the pool.
void CurrencyOverlay::LaunchCoin(int index, tp::Vec2 target) {
  GPoolManager* pool = GPoolManager::instance();
  if (pool == nullptr || CoinTemplate == nullptr) return;
  tp::Node* coin = pool->Spawn(CoinTemplate);
  if (coin == nullptr) return;
  // The parent comes first because the positions below are measured in its space. Scale and place
  // are set on every launch, since a reused coin may still carry those of its last flight.
  coin->SetParent(CoinTemplate->parent());
  tp::RectTransform& rect = coin->rect();
  rect.localScale = {1, 1};
  rect.anchoredPosition = AnchoredPositionAt(rect, coinOrigin);

  const tp::Vec2 spread{static_cast<float>(tp::Random::Range(-kBurstSpread, kBurstSpread)),
                        static_cast<float>(tp::Random::Range(-kBurstSpread, kBurstSpread))};
  tp::AnchoredPositionTo(rect, rect.anchoredPosition + spread, kBurstSeconds)->SetUpdate(true);
  // The dive waits at least as long as the burst lasts, 0.3 seconds, so the two tweens do not move
  // the coin at the same time; coin 5 waits 0.3 + 5 × 0.02 = 0.4. The target is fixed at launch,
  // so a coin does not follow an icon that moves meanwhile.
  tp::AnchoredPositionTo(rect, AnchoredPositionAt(rect, target), kFlightSeconds)
      ->SetDelay(kFlightDelay + kFlightStagger * static_cast<float>(index))
      ->SetEase(tp::Ease::InBack)
      ->SetUpdate(true)
      ->OnComplete([this, coin, index] {
        AudioSystem::playEffect("Coin 1", 1.0f);
        // Where the coins land, once a burst: the first coin tells for all of them.
        if (Coin && index == 0) tp::Log::Warning(PositionText(WorldCentre(*Coin)));
        if (VibrateManager* haptics = VibrateManager::instance()) haptics->Haptic(HapticTypes::LightImpact);
        // The pool is looked up again on landing rather than kept from the launch, as it may be
        // gone by then.
        if (GPoolManager* coins = GPoolManager::instance()) coins->Despawn(coin);
      });
}

void CurrencyOverlay::ShowCount(int value) {
  if (CoinValue) CoinValue->text = std::to_string(value);
}

void CurrencyOverlay::UpdateGemValue(int value) { ShowCount(value); }

void CurrencyOverlay::UpdateStarValueText() {
  if (starValue == nullptr) return;
  const PackManager* packs = PackManager::instance();
  starValue->text = std::to_string(packs ? packs->GetTotalLevelFinished() : 0);
  tp::RectTransform& rect = starValue->rect();
  // A pulse still running would go on writing the scale against the new one, so it is ended before
  // the scale jumps up.
  tp::Tweens::Kill(&rect);
  rect.localScale = {kStarPulseScale, kStarPulseScale};
  tp::ScaleTo(rect, 1.0f, kStarPulseSeconds)->SetUpdate(true);
}

void CurrencyOverlay::OnBackClicked() {
  StateManager* states = StateManager::instance();
  if (states == nullptr) return;
  // A copy of the name is taken before any load can change the current state. Screens not named
  // below leave the press without effect.
  const std::string screen = states->CurrentStateName();
  if (screen == "GAME") {
    states->LoadPopup("SETTING");  // its pause form
    if (GameController* controller = GameController::instance()) controller->SaveCurrentGame();
  } else if (screen == "PACKSELECTION") {
    states->LoadPopup("SETTING");
  } else if (screen == "LEVELSELECTION" || screen == "EDITOR") {
    states->LoadState("PACKSELECTION");
  }
}

void CurrencyOverlay::OnChangeScene(bool isGame, bool isPackSelect) {
  // One face shows as long as the two flags are not both true; with both false it is Back.
  SetShown(Back, !isGame && !isPackSelect);
  SetShown(Pause, isGame);
  SetShown(Setting, isPackSelect);
}

void CurrencyOverlay::OnPopupChange(const std::string& name) {
  // Lowering both first also undoes a raise left by an earlier pop-up, so going from OUTOFGOLD to
  // one that pays nothing leaves neither counter on top.
  HideCanvas();
  if (PaysCoins(name)) ShowCoinCanvas();
}

void CurrencyOverlay::ShowCoinCanvas() { SetOrder(CoinCanvas, kAbovePopups); }
void CurrencyOverlay::ShowStarCanvas() { SetOrder(StarCanvas, kAbovePopups); }

void CurrencyOverlay::HideCanvas() {
  SetOrder(CoinCanvas, kBelowPopups);
  SetOrder(StarCanvas, kBelowPopups);
}

void CurrencyOverlay::OnExitPopup() { HideCanvas(); }

void CurrencyOverlay::MoveAlittle() {
  if (moveablePanel == nullptr) return;
  // Used when there is no state manager to lend its pop-up curve; static, so that it outlives this
  // call.
  static const tp::Curve none;
  const StateManager* states = StateManager::instance();
  ExtensionMethods::MoveAlitte(*moveablePanel, eDirection::Right, _anchorMin, _anchorMax, kNudgeSeconds,
                               tp::Ease::OutBack, kNudge, states ? states->popupAnimationIn : none);
}

void CurrencyOverlay::GoBack() {
  if (moveablePanel)
    ExtensionMethods::GoBack(*moveablePanel, _anchorMin, _anchorMax, kReturnSeconds, tp::Ease::OutBack);
}

void CurrencyOverlay::HideButtonPause() {
  tp::Log::Warning("Hide");
  if (pauseCanvasGroup == nullptr) return;
  // Ends a fade still under way, so that a quick hide and show do not pull the opacity both ways;
  // the new fade goes on from the opacity reached.
  tp::Tweens::Kill(pauseCanvasGroup);
  tp::FadeTo(*pauseCanvasGroup, 0.0f, kPauseFadeSeconds)->SetUpdate(true);
}

void CurrencyOverlay::ShowButtonPause() {
  if (pauseCanvasGroup == nullptr) return;
  tp::Tweens::Kill(pauseCanvasGroup);
  tp::FadeTo(*pauseCanvasGroup, 1.0f, kPauseFadeSeconds)->SetUpdate(true);
}

void CurrencyOverlay::OnTutorial() {
  if (_CanvasGroup == nullptr) return;
  // Opacity hides the bar without deactivating its node, so its routines can still run. The two
  // flags go with it because an invisible group could otherwise still take taps.
  _CanvasGroup->alpha = 0.0f;
  _CanvasGroup->interactable = false;
  _CanvasGroup->blocksRaycasts = false;
}

void CurrencyOverlay::OnDoneTutorial() {
  if (_CanvasGroup == nullptr) return;
  _CanvasGroup->alpha = 1.0f;
  _CanvasGroup->interactable = true;
  _CanvasGroup->blocksRaycasts = true;
}

// A cloned bar would keep pointing at the nodes of the one it was copied from for any reference
// left out here, so a new pointer field needs its own line. Plain values such as coinOrigin need
// none.
void CurrencyOverlay::RemapReferences(const tp::CloneMap& map) {
  map.Remap(_CanvasGroup);
  map.Remap(moveablePanel);
  map.Remap(CoinValue);
  map.Remap(Coin);
  map.Remap(CoinTemplate);
  map.Remap(starValue);
  map.Remap(pauseCanvasGroup);
  map.Remap(Pause);
  map.Remap(Setting);
  map.Remap(Back);
  map.Remap(CoinCanvas);
  map.Remap(StarCanvas);
}
