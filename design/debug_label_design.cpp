#include "design/debug_label_design.h"

#include "design/palette.h"
#include "design/widgets.h"
#include "platform/node.h"
#include "platform/ui.h"
#include "presentation/debug_label.h"

namespace design {

namespace {
using L = DebugLabelLayout;
}  // namespace

DebugLabel& BuildDebugLabel(tp::Node& parent) {
  tp::Node& root = Stretch(parent, "DebugLabel");
  root.Add<tp::Canvas>().sortingOrder = L::kCanvasOrder;
  auto& debug = root.Add<DebugLabel>();
  tp::Node& pill = Place(root, "Label", {L::kLeft + L::kWidth / 2, L::kBottom + L::kHeight / 2}, {L::kWidth, L::kHeight});
  Card(pill, palette::kInk.WithAlpha(0.7f)).raycastTarget = false;
  tp::Text& text = Label(Stretch(pill, "Text"), "", 28, palette::kCard);
  text.wrap = false;
  debug.label = &text;
  return debug;
}

}  // namespace design
