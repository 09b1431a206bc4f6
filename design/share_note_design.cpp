#include "design/anchoring.h"
#include "design/share_note_design.h"

#include "design/palette.h"
#include "design/widgets.h"
#include "platform/node.h"
#include "platform/ui.h"
#include "services/share_controller.h"

namespace design {

namespace {

using L = ShareNoteLayout;
constexpr float kScreenWidth = 1080;

}  // namespace

ShareController& BuildShareNote(tp::Node& parent) {
  tp::Node& root = Stretch(parent, "ShareNote");
  root.Add<tp::Canvas>().sortingOrder = L::kCanvasOrder;
  auto& controller = root.Add<ShareController>();

  tp::Node& pill = Place(root, "Note", {kScreenWidth / 2, L::kFromBottom}, {L::kWidth, L::kHeight});
  AnchorTo(pill, kBottomCentre);
  auto& fade = pill.Add<tp::OpacityGroup>();
  fade.alpha = 0.0f;
  fade.blocksRaycasts = false;  // a note, not a control: touches pass
  Card(pill, palette::kInk.WithAlpha(0.92f)).raycastTarget = false;
  tp::Text& text = Label(Stretch(pill, "Text"), ShareController::kCopiedNote, 40, palette::kCard);
  text.bold = true;
  text.wrap = false;
  controller.Note = &fade;
  controller.NoteText = &text;
  return controller;
}

}  // namespace design
