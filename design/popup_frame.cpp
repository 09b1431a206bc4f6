#include "design/popup_frame.h"

#include "design/anchoring.h"
#include "design/palette.h"
#include "design/widgets.h"

namespace design {

namespace {
constexpr float kShadowDrop = 10;
}

PopupShell BuildPopupShell(tp::Node& main, const std::string& name, tp::Vec2 cardSize, tp::Vec2 cardCentre) {
  tp::Node& root = Stretch(main, name);
  root.Add<tp::Canvas>();
  tp::Image& backdrop = Panel(Stretch(root, "Background"), palette::kDim.WithAlpha(0.0f));
  tp::Node& panel = Stretch(root, "Panel");
  tp::Node& holder = Place(panel, "Card", cardCentre, cardSize);
  AnchorTo(holder, kCentre);  // pop-ups stand in the middle of the screen, however tall
  tp::Node& shadow = Stretch(holder, "Shadow");
  shadow.rect().anchoredPosition = {0, -kShadowDrop};
  Card(shadow, palette::kShadow).raycastTarget = false;
  tp::Node& face = Stretch(holder, "Face");
  Card(face, palette::kCard);
  return {&root, &backdrop, &panel, &face, cardSize};
}

}  // namespace design
