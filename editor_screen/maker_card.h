#pragma once
// The card on pack selection for made puzzles: "Create" opens the editor, "Enter code" plays a
// shared puzzle from the code the player copied, "My puzzles" plays the saved ones (shown once
// there are any) and "Save shared puzzle" keeps the last one entered as a code.

#include <cstdint>
#include <limits>
#include <string>

#include "platform/component.h"
#include "platform/geometry.h"

namespace tp {
class Node;
class Text;
}  // namespace tp

class MakerCard : public tp::Component {
  TP_COMPONENT(MakerCard)
 public:
  // Designer references.
  tp::Node* myPuzzlesButton = nullptr;
  tp::Node* saveSharedButton = nullptr;
  tp::Text* myPuzzlesLabel = nullptr;
  tp::Text* title = nullptr;
  tp::Text* message = nullptr;  // over the title while it says something
  tp::Color messageColor;
  tp::Color errorColor;

  void OnCreateClicked();
  // The window and the page take the code from the clipboard: codes arrive in messages.
  void OnEnterCodeClicked();
  void OnMyPuzzlesClicked();
  void OnSaveSharedClicked();
  // What "Enter code" does with a text (the harness's `code`). False with the message shown.
  bool EnterCode(const std::string& code);

  void Update() override;
  void RemapReferences(const tp::CloneMap& map) override;

 private:
  void Refresh();
  void ShowMessage(const std::string& text, bool isError);

  uint64_t seenRevision_ = std::numeric_limits<uint64_t>::max();
  bool seenShared_ = false;
};
