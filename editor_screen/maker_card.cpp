/*
 * Turns the card's clicks into calls on StateEditor and MadePuzzlePlay and shows their outcome in
 * the message line. Update compares the saved list's revision and the waiting shared puzzle with
 * what was last seen, and Refresh then rewrites the buttons and the count. MadePuzzlePlay may be
 * absent, so its users here check for null first.
 */
#include "editor_screen/maker_card.h"

#include "editor/my_puzzles.h"
#include "editor_screen/made_puzzle_play.h"
#include "editor_screen/state_editor.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/system.h"
#include "platform/ui.h"

void MakerCard::RemapReferences(const tp::CloneMap& map) {
  map.Remap(myPuzzlesButton);
  map.Remap(saveSharedButton);
  map.Remap(myPuzzlesLabel);
  map.Remap(title);
  map.Remap(message);
}

void MakerCard::OnCreateClicked() {
  ShowMessage("", false);
  StateEditor::OpenNew();
}

void MakerCard::OnEnterCodeClicked() { EnterCode(tp::System::Service().ClipboardText()); }

bool MakerCard::EnterCode(const std::string& code) {
  MadePuzzlePlay* play = MadePuzzlePlay::instance();
  std::string error;
  if (play == nullptr || !play->PlayCode(code, error)) {
    // Without a MadePuzzlePlay nothing has filled in error, so the player still gets a reason.
    if (error.empty()) error = "Shared puzzles cannot be played here";
    ShowMessage(error, true);
    tp::Log::Warning("Enter code: " + error);
    return false;
  }
  ShowMessage("", false);
  return true;
}

void MakerCard::OnMyPuzzlesClicked() {
  if (MadePuzzlePlay* play = MadePuzzlePlay::instance()) play->PlayMine();
}

void MakerCard::OnSaveSharedClicked() {
  MadePuzzlePlay* play = MadePuzzlePlay::instance();
  if (play == nullptr) return;
  const std::string result = play->SaveShared();
  // A puzzle still waiting after SaveShared was not stored, so its message takes the error colour.
  ShowMessage(result, play->HasSharedToSave());
}

void MakerCard::Update() {
  const MadePuzzlePlay* play = MadePuzzlePlay::instance();
  const bool shared = play && play->HasSharedToSave();
  // seenRevision_ starts at the largest uint64_t, so the first Update fills in the card.
  if (seenRevision_ == editor::MyPuzzles::Revision() && seenShared_ == shared) return;
  seenRevision_ = editor::MyPuzzles::Revision();
  seenShared_ = shared;
  Refresh();
}

void MakerCard::Refresh() {
  const size_t count = editor::MyPuzzles::List().size();
  // A shared puzzle waiting to be kept takes the place of My puzzles until it is saved.
  if (myPuzzlesButton) myPuzzlesButton->SetActive(count > 0 && !seenShared_);
  if (myPuzzlesLabel) myPuzzlesLabel->text = "My puzzles (" + std::to_string(count) + ")";
  if (saveSharedButton) saveSharedButton->SetActive(seenShared_);
}

void MakerCard::ShowMessage(const std::string& text, bool isError) {
  if (message == nullptr) return;
  message->text = text;
  message->color = isError ? errorColor : messageColor;
  if (title) title->node().SetActive(text.empty());
}
