/*
 * Polls the screen state each frame and hands the code to the scene's MakerCard once the player
 * could have pressed the button.
 */
#include "editor_screen/shared_code_opener.h"

#include "editor_screen/maker_card.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "screens/state_manager.h"

void SharedCodeOpener::Update() {
  const StateManager* states = StateManager::instance();
  if (states == nullptr || states->IsBusy() || !states->ShowingPopups().empty() ||
      states->CurrentStateName() != "PACKSELECTION")
    return;
  tp::Scene* scene = tp::Scene::Current();
  if (MakerCard* card = scene ? scene->root().GetInChildren<MakerCard>(true) : nullptr) card->EnterCode(code);
  // Runs with or without a card, so the code is tried once.
  node().Destroy();
}
