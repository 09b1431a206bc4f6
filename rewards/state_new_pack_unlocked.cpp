#include "rewards/state_new_pack_unlocked.h"

#include "platform/node.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "play/game_controller.h"
#include "progress/pack_ui_element.h"
#include "screens/state_manager.h"

namespace {

// The pop-up lingers a moment over the game screen as the level comes in.
constexpr float kHideAfterPlaySeconds = 0.2f;

}  // namespace

void StateNewPackUnlocked::OnEnter(bool isAnim) {
  if (packUI) {
    if (Star && packUI->txtStarPrice) Star->text = packUI->txtStarPrice->text;
    if (Cover) Cover->texture = packUI->COVER_SPRITE;
    if (Name && packUI->NAME) Name->text = packUI->NAME->text;
  }
  GameState::OnEnter(isAnim);
}

void StateNewPackUnlocked::OnExit(bool isAnim) {
  GameState::OnExit(isAnim);
  packUI = nullptr;
}

void StateNewPackUnlocked::OnCloseClicked() {
  if (StateManager* states = StateManager::instance()) states->ExitPopUp();
}

// The pop-up closes as it would with its close control, so that a later pack is announced too;
// the board is already showing, so it vanishes rather than finishing its slide over it.
void StateNewPackUnlocked::OnPlayCicked() {
  PackUIElement* pack = packUI;  // closing forgets it
  if (StateManager* states = StateManager::instance()) {
    states->ExitPopUp();
    states->LoadState("GAME");
  }
  if (GameController* controller = GameController::instance()) controller->LoadNewPicture(pack, -1, false);
  CheatClosePopupAfter(kHideAfterPlaySeconds);
}

void StateNewPackUnlocked::CheatClosePopupAfter(float seconds) {
  tp::Canvas* canvas = _canvas;
  if (canvas == nullptr) return;
  tp::DelayedCall(seconds, [canvas] { canvas->SetEnabled(false); }, true)->SetTarget(canvas);
}

void StateNewPackUnlocked::RemapReferences(const tp::CloneMap& map) {
  GameState::RemapReferences(map);
  map.Remap(Cover);
  map.Remap(Name);
  map.Remap(Star);
}
