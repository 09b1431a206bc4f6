#include "design/buttons.h"

#include <algorithm>

#include "design/widgets.h"
#include "presentation/button_disabled_look.h"
#include "presentation/g_button.h"
#include "presentation/g_button_real_shadow_helper.h"

namespace design {

namespace {

constexpr float kShadowDrop = 8.0f;
constexpr float kDisabledAlpha = 0.45f;
constexpr float kLabelShare = 0.4f;   // of the button's height, for a label's font size
constexpr float kIconShare = 0.5f;    // of the button's height, for an icon's side
constexpr float kGap = 16.0f;         // between an icon and its label

constexpr const char* kFace = "Face";
constexpr const char* kLabel = "Label";
constexpr const char* kIcon = "Icon";
constexpr const char* kTouchArea = "TouchArea";

// The look's content, the icon first and the label after it, centred on the face together.
void BuildContent(tp::Node& face, tp::Vec2 size, const ButtonLook& look) {
  const float iconSide = size.y * kIconShare;
  const bool both = !look.icon.empty() && !look.text.empty();
  if (!look.icon.empty()) {
    const float x = both ? size.y * 0.5f : size.x * 0.5f;
    Icon(Place(face, kIcon, {x, size.y / 2}, {iconSide, iconSide}), look.icon, look.iconTint);
  }
  if (!look.text.empty()) {
    const float left = both ? size.y * 0.5f + iconSide / 2 + kGap : 0.0f;
    const float fontSize = look.fontSize > 0 ? look.fontSize : size.y * kLabelShare;
    tp::Node& label = Place(face, kLabel, {(size.x + left) / 2, size.y / 2}, {size.x - left - 2 * kGap, size.y});
    Label(label, look.text, fontSize, look.ink).bold = true;
  }
}

tp::Image& BuildShadow(tp::Node& node) {
  tp::Node& shadow = Stretch(node, "Shadow");
  shadow.rect().anchoredPosition = {0, -kShadowDrop};
  tp::Image& image = Card(shadow, palette::kShadow);
  image.raycastTarget = false;
  return image;
}

}  // namespace

ButtonLook PrimaryLook(const std::string& text) {
  ButtonLook look;
  look.face = palette::kAccent;
  look.ink = palette::kCard;
  look.text = text;
  return look;
}

ButtonLook SecondaryLook(const std::string& text) {
  ButtonLook look;
  look.text = text;
  return look;
}

ButtonLook LinkLook(const std::string& text) {
  ButtonLook look;
  look.ink = palette::kAccent;
  look.text = text;
  look.shadow = false;
  look.shrink = true;  // a link has no face to sink
  return look;
}

ButtonLook IconLook(const std::string& icon) {
  ButtonLook look;
  look.icon = icon;
  return look;
}

tp::Button& MakeButton(tp::Node& parent, const std::string& name, tp::Vec2 center, tp::Vec2 size,
                       const ButtonLook& look, const std::string& handlerName, std::function<void()> action) {
  tp::Node& node = Place(parent, name, center, size);
  // The whole rectangle takes the press, so a release where the face was still counts as a tap
  // while the face has sunk away from it.
  Panel(node, tp::Color{1, 1, 1, 0});
  auto& dimmed = node.Add<tp::OpacityGroup>();

  // The press feel goes before the button: only the first of them hears presses.
  auto& feel = node.Add<GButton>();
  feel.isShadowLike = !look.shrink;
  feel.isScale = look.shrink;
  if (look.shadow) node.Add<GButtonRealShadowHelper>().shadow = &BuildShadow(node);

  tp::Node& face = Stretch(node, kFace);
  Card(face, look.face).raycastTarget = false;
  BuildContent(face, size, look);
  feel.graphic = &face.rect();

  auto& button = node.Add<tp::Button>();
  button.AddListener(handlerName, std::move(action));
  auto& disabled = node.Add<ButtonDisabledLook>();
  disabled.button = &button;
  disabled.look = &dimmed;
  disabled.dimmedAlpha = kDisabledAlpha;
  EnsureTouchArea(button);
  return button;
}

void EnsureTouchArea(tp::Button& button) {
  tp::Node& node = button.node();
  const tp::Vec2 size = node.rect().size();
  if ((size.x >= kMinTouchSide && size.y >= kMinTouchSide) || node.Find(kTouchArea)) return;
  tp::Node& area = node.AddChild(kTouchArea);
  area.SetSiblingIndex(0);  // under the face: a hit on the face stays the face's
  tp::RectTransform& r = area.rect();
  r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
  r.sizeDelta = {std::max(size.x, kMinTouchSide), std::max(size.y, kMinTouchSide)};
  Panel(area, tp::Color{1, 1, 1, 0});
}

tp::Rect TouchRect(const tp::Button& button) {
  tp::Rect rect = button.node().rect().WorldRect();
  const tp::Node* area = button.node().Find(kTouchArea);
  if (area == nullptr || !area->activeSelf()) return rect;
  const tp::Rect grown = area->rect().WorldRect();
  const float left = std::min(rect.x, grown.x), bottom = std::min(rect.y, grown.y);
  const float right = std::max(rect.x + rect.width, grown.x + grown.width);
  const float top = std::max(rect.y + rect.height, grown.y + grown.height);
  return {left, bottom, right - left, top - bottom};
}

tp::Node& ButtonFace(tp::Button& button) { return *button.node().Find(kFace); }

tp::Image& ButtonFaceImage(tp::Button& button) { return *ButtonFace(button).Get<tp::Image>(); }

tp::Text* ButtonLabel(tp::Button& button) {
  tp::Node* label = ButtonFace(button).Find(kLabel);
  return label ? label->Get<tp::Text>() : nullptr;
}

tp::Image* ButtonIcon(tp::Button& button) {
  tp::Node* icon = ButtonFace(button).Find(kIcon);
  return icon ? icon->Get<tp::Image>() : nullptr;
}

}  // namespace design
