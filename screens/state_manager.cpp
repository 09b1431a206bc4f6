#include "screens/state_manager.h"

#include <algorithm>

#include "platform/input.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/prefs.h"
#include "progress/game_data.h"
#include "rewards/currency_overlay.h"
#include "screens/state_notification.h"
#include "screens/state_setting.h"

namespace {

constexpr const char* kGame = "GAME";
constexpr const char* kSetting = "SETTING";
constexpr const char* kSmallPopup = "SMALLPOPUP";
constexpr const char* kNoPopup = "NO CURRENT POP-UP";

// Pop-ups draw from 100 up in the order they open; the small info pop-up always on top of them.
constexpr int kFirstPopupOrder = 100;
constexpr int kSmallPopupOrder = 1002;
constexpr float kPopupSeconds = 0.4f;

void SetCanvasEnabled(const GameState& state, bool enabled) {
  if (tp::Canvas* canvas = state.Canvas()) canvas->SetEnabled(enabled);
}

GameState* FindByName(const std::vector<GameState*>& list, const std::string& name) {
  for (GameState* state : list)
    if (state && state->Name() == name) return state;
  return nullptr;
}

}  // namespace

void StateManager::Start() {
  for (auto* list : {&states, &popups}) {
    for (GameState* state : *list) {
      state->Init();
      SetCanvasEnabled(*state, false);
    }
  }
  // Pack selection opens the game; until it exists, the first screen of the list does.
  _currentGameState = statePackage ? statePackage : (states.empty() ? nullptr : states.front());
  if (_currentGameState) {
    SetCanvasEnabled(*_currentGameState, true);
    _currentGameState->OnEnter(true);
  }
  DisableShield();
  if (!tp::PrefStore::Current().CanSave()) ShowCannotSaveNote();
  if (const auto& kept = tp::PrefStore::Current().KeptAs(); !kept.empty()) ShowStoreKeptNote(kept);
  // A level complete screen that ended with the game, before its claim, still pays its coins.
  if (const int owed = GameData1::PayOwedLevelPrize(); owed > 0) CurrencyOverlay::ShowGemGained(owed);
}

// A store that could not be read starts the game afresh; the player must know that the old
// progress still exists, and where.
void StateManager::ShowStoreKeptNote(const std::filesystem::path& kept) {
  auto* notice = dynamic_cast<StateNotification*>(FindPopupByName("NOTIFICATION"));
  if (notice == nullptr) return;
  notice->Show("Your saved game could not be read. It was kept as " + kept.string() + ".");
}

// The game plays on with what the store could read, but the player must not believe that what
// happens now is kept.
void StateManager::ShowCannotSaveNote() {
  auto* notice = dynamic_cast<StateNotification*>(FindPopupByName("NOTIFICATION"));
  if (notice == nullptr) return;
  notice->Show("Your progress cannot be saved on this device right now. What you play lasts until the game closes.");
}

void StateManager::Update() {
  // A store that stops taking writes (a full disk) is said aloud once; the game plays on.
  if (tp::PrefStore::Current().TakeFirstWriteFailure()) ShowCannotSaveNote();
  if (!tp::Input::GetKeyDown(tp::Key::Back)) return;
  if (!_showingPopups.empty())
    _showingPopups.back()->OnKeyBack();
  else if (_currentGameState)
    _currentGameState->OnKeyBack();
}

void StateManager::LoadState(const std::string& name) {
  if (_isBusy) return;  // also a change asked for by the screen being entered
  if (_currentGameState && _currentGameState->Name() == name) {
    tp::Log::Error(name);
    return;
  }
  GameState* next = FindStateByName(name);
  if (!next) {
    tp::Log::Error("LoadState: no screen named " + name);
    return;
  }

  _isBusy = true;
  EnableShield();
  GameState* old = _currentGameState;
  TellCoinOverlayOfScreen(*next);

  SetCanvasEnabled(*next, true);
  if (old) old->OnExit(false);
  next->OnEnter(false);
  // The board stays drawn beneath whatever screen follows the game.
  if (old && old->Name() != kGame) SetCanvasEnabled(*old, false);

  _isBusy = false;
  _currentGameState = next;
  LowerShieldUnlessClosing();
}

void StateManager::LoadPopup(const std::string& name) {
  if (IsShowing(name)) return;
  GameState* popup = FindPopupByName(name);
  if (!popup) {
    tp::Log::Error("LoadPopup: no pop-up named " + name);
    return;
  }
  tp::Routines::Start(*this, C_LoadPopup(popup));
}

tp::Routine StateManager::C_LoadPopup(GameState* popup) {
  _isBusy = true;
  EnableShield();
  const std::string name = popup->Name();
  tp::Log::Warning(name);

  popup->node().SetActive(true);
  SetCanvasEnabled(*popup, true);
  if (tp::Canvas* canvas = popup->Canvas())
    canvas->sortingOrder = name == kSmallPopup
                               ? kSmallPopupOrder
                               : kFirstPopupOrder + static_cast<int>(_showingPopups.size());
  TellCoinOverlayOfPopup(name);

  if (name == kSetting) {
    ChooseSettingForm();
    if (_currentGameState) _currentGameState->MoveAlittle();
    NudgeCoinOverlay();
  }
  popup->OnEnter(true);
  _showingPopups.push_back(popup);

  co_await tp::WaitSeconds(kPopupSeconds);
  _isBusy = false;
  LowerShieldUnlessClosing();
}

void StateManager::ExitPopUp() { tp::Routines::Start(*this, C_ExitPopUp()); }

tp::Routine StateManager::C_ExitPopUp() {
  if (_showingPopups.empty()) {
    tp::Log::Warning(kNoPopup);
    co_return;
  }
  EnableShield();
  ++_closingPopups;
  GameState* top = _showingPopups.back();
  if (top->Name() == kSetting) {
    if (_currentGameState) _currentGameState->GoBack();
    ReturnCoinOverlay();
  }
  top->OnExit(true);
  co_await tp::WaitSeconds(top->durationOut);

  SetCanvasEnabled(*top, false);
  if (auto it = std::find(_showingPopups.begin(), _showingPopups.end(), top);
      it != _showingPopups.end())
    _showingPopups.erase(it);
  --_closingPopups;
  LowerShieldUnlessClosing();
}

void StateManager::ExitPopUpAll() { tp::Routines::Start(*this, C_ExitPopUpAll()); }

tp::Routine StateManager::C_ExitPopUpAll() {
  if (_showingPopups.empty()) {
    tp::Log::Warning(kNoPopup);
    co_return;
  }
  EnableShield();
  ++_closingPopups;
  GameState* top = _showingPopups.back();
  // Only the top one is seen leaving; the ones below it simply go.
  for (GameState* below : _showingPopups)
    if (below != top) SetCanvasEnabled(*below, false);
  top->OnExit(true);
  co_await tp::WaitSeconds(kPopupSeconds);

  SetCanvasEnabled(*top, false);
  _showingPopups.clear();
  --_closingPopups;
  LowerShieldUnlessClosing();
}

std::string StateManager::CurrentStateName() const {
  return _currentGameState ? _currentGameState->Name() : std::string();
}

GameState* StateManager::FindStateByName(const std::string& name) const {
  return FindByName(states, name);
}

GameState* StateManager::FindPopupByName(const std::string& name) const {
  return FindByName(popups, name);
}

bool StateManager::IsShowing(const std::string& popupName) const {
  return FindByName(_showingPopups, popupName) != nullptr;
}

void StateManager::LowerShieldUnlessClosing() {
  if (_closingPopups == 0) DisableShield();
}

void StateManager::EnableShield() {
  if (imgShield) imgShield->raycastTarget = true;
}

void StateManager::DisableShield() {
  if (imgShield) imgShield->raycastTarget = false;
}

bool StateManager::IsShieldOn() const { return imgShield && imgShield->raycastTarget; }

// The coin overlay learns of every screen change: whether the game or pack selection comes (and,
// entering pack selection after the guided puzzle, that the tutorial is done).
void StateManager::TellCoinOverlayOfScreen(const GameState& next) {
  CurrencyOverlay* overlay = CurrencyOverlay::instance();
  if (overlay == nullptr) return;
  const bool isPackSelect = next.Name() == "PACKSELECTION";
  if (isPackSelect && GameData1::IsFinishTutorial()) overlay->OnDoneTutorial();
  overlay->OnChangeScene(next.Name() == kGame, isPackSelect);
}

// The coin overlay learns which pop-up opens, to show or hide its bar for it.
void StateManager::TellCoinOverlayOfPopup(const std::string& popupName) {
  if (CurrencyOverlay* overlay = CurrencyOverlay::instance()) overlay->OnPopupChange(popupName);
}

// The coin overlay's bar steps aside with the current screen while the settings pop-up is open,
// and comes back with it.
void StateManager::NudgeCoinOverlay() {
  if (CurrencyOverlay* overlay = CurrencyOverlay::instance()) overlay->MoveAlittle();
}
void StateManager::ReturnCoinOverlay() {
  if (CurrencyOverlay* overlay = CurrencyOverlay::instance()) overlay->GoBack();
}

// The settings pop-up shows its pause form over the game screen, its settings form elsewhere.
void StateManager::ChooseSettingForm() {
  auto* setting = dynamic_cast<StateSetting*>(stateSetting);
  if (setting == nullptr) return;
  if (CurrentStateName() == kGame)
    setting->ShowAsPause();
  else
    setting->ShowAsSetting();
}

void StateManager::RemapReferences(const tp::CloneMap& map) {
  for (auto* list : {&states, &popups})
    for (GameState*& state : *list) map.Remap(state);
  map.Remap(imgShield);
  map.Remap(stateGame);
  map.Remap(statePackage);
  map.Remap(stateSetting);
}
