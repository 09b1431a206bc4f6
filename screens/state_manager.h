#pragma once
// Shows one full screen at a time and stacks pop-ups above it, all addressed by the names of
// their objects. While a change runs, a full-screen shield swallows every touch.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/curve.h"
#include "platform/routine.h"
#include "platform/scene_singleton.h"
#include "platform/ui.h"
#include "screens/game_state.h"

class StateGame;
class StateSetting;

class StateManager : public tp::SceneSingleton<StateManager> {
  TP_COMPONENT(StateManager)
 public:
  std::vector<GameState*> states, popups;  // designer lists
  tp::Image* imgShield = nullptr;          // full screen, on a canvas above every screen
  StateGame* stateGame = nullptr;
  GameState* statePackage = nullptr;  // pack selection, the first screen
  GameState* stateSetting = nullptr;
  tp::Curve popupAnimationIn, popupAnimationOut;

  // Switches to the full screen of that name at once; refused while another change runs.
  void LoadState(const std::string& name);
  // Shows the pop-up of that name above everything shown (over 0.4 s).
  void LoadPopup(const std::string& name);
  // Closes the top pop-up (over its exit duration).
  void ExitPopUp();
  // Closes every shown pop-up (over 0.4 s).
  void ExitPopUpAll();

  std::string CurrentStateName() const;
  GameState* CurrentState() const { return _currentGameState; }
  GameState* FindStateByName(const std::string& name) const;
  GameState* FindPopupByName(const std::string& name) const;

  // The touch blocker; also used by screens while their own animations run.
  void EnableShield();
  void DisableShield();
  bool IsShieldOn() const;
  // A screen change or a pop-up opening is in progress.
  bool IsBusy() const { return _isBusy; }
  // Shown pop-ups, oldest first.
  const std::vector<GameState*>& ShowingPopups() const { return _showingPopups; }

  void Start() override;
  void ShowCannotSaveNote();
  void ShowStoreKeptNote(const std::filesystem::path& kept);
  void Update() override;  // the back key

  void RemapReferences(const tp::CloneMap& map) override;

 private:
  tp::Routine C_LoadPopup(GameState* popup);
  tp::Routine C_ExitPopUp();
  tp::Routine C_ExitPopUpAll();
  bool IsShowing(const std::string& popupName) const;
  // The shield comes down only once no pop-up is still sliding out: its buttons stay live until
  // its canvas goes, and a tap on them must not reach the screen that follows.
  void LowerShieldUnlessClosing();

  // Where the coin overlay and the settings pop-up's two forms join the flow once they exist.
  void TellCoinOverlayOfScreen(const GameState& next);
  void TellCoinOverlayOfPopup(const std::string& popupName);
  void NudgeCoinOverlay();
  void ReturnCoinOverlay();
  void ChooseSettingForm();

  GameState* _currentGameState = nullptr;
  bool _isBusy = false;
  int _closingPopups = 0;  // closing routines still running
  std::vector<GameState*> _showingPopups;
};
