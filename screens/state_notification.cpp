#include "screens/state_notification.h"

#include "platform/ui.h"
#include "screens/state_manager.h"

void StateNotification::OnOKClicked() {
  if (auto* manager = StateManager::instance()) manager->ExitPopUp();
}

void StateNotification::OnCloseClicked() { OnOKClicked(); }

void StateNotification::Show(const std::string& text) {
  if (Content) Content->text = text;
  if (auto* manager = StateManager::instance()) manager->LoadPopup(Name());
}

void StateNotification::RemapReferences(const tp::CloneMap& map) {
  GameState::RemapReferences(map);
  map.Remap(Content);
}
