#pragma once
// Sharing the game: the platform share sheet with one text, the address of the game's store page.
// Where the platform has no share sheet (the desktop), the text lands on the clipboard instead,
// and a short note on screen tells the player so. The same note tells of a link (the feedback
// mail, the privacy policy, a store page) that no browser or mail program could open.

#include <string>

#include "platform/scene_singleton.h"

namespace tp {
class OpacityGroup;
class Text;
}

class ShareController : public tp::SceneSingleton<ShareController> {
  TP_COMPONENT(ShareController)
 public:
  static constexpr const char* kCopiedNote = "Link copied to the clipboard";
  static constexpr const char* kNoMailNote = "No mail program could open the mail";
  static constexpr const char* kNoBrowserNote = "No browser could open the link";

  // Designer references: the note, clear while not shown, and its text.
  tp::OpacityGroup* Note = nullptr;
  tp::Text* NoteText = nullptr;
  float noteSeconds = 2.0f;  // from the note's appearing to the start of its fade

  // Shares the store page; works without a note on screen too.
  static void Share();
  // Shows the note with that text for a moment, starting over when it is already shown.
  void ShowNote(const std::string& text = kCopiedNote);
  // What the note says of a link that could not be opened.
  static std::string FailedLinkNote(const std::string& url);

  void Start() override;
  void RemapReferences(const tp::CloneMap& map) override;
};
