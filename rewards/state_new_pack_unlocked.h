#pragma once
// "PACKUNLOCKED": announces a pack that the player's stars have just opened, and offers to play
// it at once.

#include "screens/game_state.h"

namespace tp {
class RawImage;
class Text;
}  // namespace tp
class PackUIElement;

class StateNewPackUnlocked : public GameState {
  TP_COMPONENT(StateNewPackUnlocked)
 public:
  // The newly opened pack's card; written by the pack selection screen before it opens the
  // pop-up, cleared when the pop-up exits and on every entry to pack selection.
  static inline PackUIElement* packUI = nullptr;

  // Designer references.
  tp::RawImage* Cover = nullptr;
  tp::Text* Name = nullptr;
  tp::Text* Star = nullptr;

  void OnEnter(bool isAnim) override;
  void OnExit(bool isAnim) override;
  void OnKeyBack() override {}

  void OnPlayCicked();
  void OnCloseClicked();
  // Hides the pop-up's canvas after a moment, before its slide-out ends.
  void CheatClosePopupAfter(float seconds);

  void RemapReferences(const tp::CloneMap& map) override;
};
