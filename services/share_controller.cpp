#include "services/share_controller.h"

#include <string>

#include "platform/system.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "services/rating_cotroller.h"

namespace {

constexpr float kNoteFadeIn = 0.2f;
constexpr float kNoteFadeOut = 0.3f;

}  // namespace

void ShareController::Share() {
  const std::string text = RatingCotroller::StorePageUrl();
  tp::SystemService& system = tp::System::Service();
  system.ShareText(text);
  // A share sheet leaves the clipboard alone; the desktop's stand-in for it puts the text there.
  if (system.ClipboardText() != text) return;
  if (ShareController* controller = instance()) controller->ShowNote();
}

std::string ShareController::FailedLinkNote(const std::string& url) {
  return url.rfind("mailto:", 0) == 0 ? kNoMailNote : kNoBrowserNote;
}

void ShareController::Start() {
  tp::System::Service().onOpenUrlFailed = [](const std::string& url) {
    if (ShareController* controller = instance()) controller->ShowNote(FailedLinkNote(url));
  };
  if (Note) {
    Note->alpha = 0.0f;
    Note->blocksRaycasts = false;
  }
}

void ShareController::ShowNote(const std::string& text) {
  if (Note == nullptr) return;
  if (NoteText) NoteText->text = text;
  tp::Tweens::Kill(static_cast<const tp::Component*>(Note));
  tp::FadeTo(*Note, 1.0f, kNoteFadeIn)->SetUpdate(true);
  tp::FadeTo(*Note, 0.0f, kNoteFadeOut)->SetDelay(noteSeconds)->SetUpdate(true);
}

void ShareController::RemapReferences(const tp::CloneMap& map) {
  map.Remap(Note);
  map.Remap(NoteText);
}
