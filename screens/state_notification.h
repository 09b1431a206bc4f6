#pragma once
// A notice with two ways to close it, an OK button and a close button. It waits among the pop-ups
// as "NOTIFICATION"; the game opens it to say that progress cannot be saved on this device.

#include <string>

#include "screens/game_state.h"

namespace tp {
class Text;
}

class StateNotification : public GameState {
  TP_COMPONENT(StateNotification)
 public:
  tp::Text* Content = nullptr;  // designer reference

  void OnOKClicked();
  void OnCloseClicked();
  // Opens the notice with this text.
  void Show(const std::string& text);
  void RemapReferences(const tp::CloneMap& map) override;
};
