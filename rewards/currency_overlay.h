#pragma once
// The top bar over every screen: the coin counter with its icon, the star counter (levels
// finished) and one context control that pauses on the game screen, opens the settings on pack
// selection and goes back elsewhere. Coins are granted and spent only here: the new total is
// stored at once, then the counter catches up — coins fly into it for a grant, it runs down for
// a spending. Every animation of the bar runs in real time, so a paused game still counts.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "platform/routine.h"
#include "platform/scene_singleton.h"

namespace tp {
class Canvas;
class Node;
class OpacityGroup;
class RectTransform;
class Text;
}  // namespace tp

class CurrencyOverlay : public tp::SceneSingleton<CurrencyOverlay> {
  TP_COMPONENT(CurrencyOverlay)
 public:
  // Designer references.
  tp::OpacityGroup* _CanvasGroup = nullptr;    // the whole bar
  tp::RectTransform* moveablePanel = nullptr;  // the part that steps aside for the settings
  tp::Text* CoinValue = nullptr;
  tp::RectTransform* Coin = nullptr;  // the coin icon, where flying coins land
  tp::Node* CoinTemplate = nullptr;   // the flying coin; copies come from the pool
  tp::Vec2 coinOrigin{0, 0};          // where flying coins burst out, in world units
  tp::Text* starValue = nullptr;
  tp::OpacityGroup* pauseCanvasGroup = nullptr;  // the context control
  tp::Node* Pause = nullptr;                     // its three faces, one active at a time
  tp::Node* Setting = nullptr;
  tp::Node* Back = nullptr;
  tp::Canvas* CoinCanvas = nullptr;  // the counters' own canvases, raised above coin pop-ups
  tp::Canvas* StarCanvas = nullptr;

  // Drawing orders of the counter canvases: below every pop-up, and above an ordinary one.
  static constexpr int kBelowPopups = 51;
  static constexpr int kAbovePopups = 200;

  // The only ways coins change. The total is stored before anything is shown; the bar (when
  // there is one) then animates: coins fly in and the counter counts up, or it counts down.
  // Spending does not check the balance: callers do.
  static void IncreaseGem(int volume);
  static void DecreaseGem(int amount);
  // A grant stored in one transaction with what earned it (GameData1::IncreaseGemWith); the bar
  // shows it only when the store took both. False when nothing was written.
  static bool IncreaseGem(int volume, const std::vector<std::pair<std::string, int64_t>>& alongside);
  // Counts the shown coins down by `amount` that the store has already paid.
  static void ShowGemSpent(int amount);
  // The coins' flight and count-up for `volume` coins the store already holds.
  static void ShowGemGained(int volume);

  void UpdateGemValue(int value);
  // The finished-level count, with a pulse.
  void UpdateStarValueText();

  // The context control.
  void OnBackClicked();
  void OnChangeScene(bool isGame, bool isPackSelect);

  // A pop-up opens: counters drop below it, the coin counter rises above one that pays coins.
  void OnPopupChange(const std::string& name);
  void ShowCoinCanvas();
  void ShowStarCanvas();
  void HideCanvas();
  void OnExitPopup();

  // Steps aside while the settings pop-up is open, and back.
  void MoveAlittle();
  void GoBack();

  // The level complete screen hides the context control while it shows.
  void HideButtonPause();
  void ShowButtonPause();

  // The guided first puzzle hides the whole bar.
  void OnTutorial();
  void OnDoneTutorial();

  void Start() override;
  void RemapReferences(const tp::CloneMap& map) override;

 private:
  tp::Routine C_IncreaseGem(int volume);
  tp::Routine C_DecreaseGem(int amount);
  void LaunchCoin(int index, tp::Vec2 target);
  void ShowCount(int value);

  tp::Vec2 _anchorMin, _anchorMax;  // the bar's rest place
};
