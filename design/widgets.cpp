#include "design/widgets.h"

#include <memory>

#include "design/buttons.h"
#include "platform/resources.h"

namespace design {

tp::Node& Place(tp::Node& parent, const std::string& name, tp::Vec2 center, tp::Vec2 size) {
  tp::Node& node = parent.AddChild(name);
  auto& r = node.rect();
  r.anchorMin = r.anchorMax = {0, 0};
  r.pivot = {0.5f, 0.5f};
  r.anchoredPosition = center;
  r.sizeDelta = size;
  return node;
}

tp::Node& Stretch(tp::Node& parent, const std::string& name) {
  tp::Node& node = parent.AddChild(name);
  node.rect().StretchToParent();
  return node;
}

tp::Image& Panel(tp::Node& node, tp::Color color) {
  auto& image = node.Add<tp::Image>();
  image.color = color;
  return image;
}

tp::Text& BoldLabel(tp::Node& node, const std::string& text, float fontSize, tp::Color color, tp::TextAlign align) {
  tp::Text& label = Label(node, text, fontSize, color, align);
  label.bold = true;
  label.wrap = false;
  return label;
}

tp::SpriteRef IconSprite(const std::string& file) {
  auto sprite = std::make_shared<tp::Sprite>();
  sprite->name = file;
  sprite->file = tp::Resources::Root() / "icons" / file;
  return sprite;
}

tp::Image& Card(tp::Node& node, tp::Color color) {
  auto sprite = std::make_shared<tp::Sprite>(*IconSprite("card.svg"));
  for (float& inset : sprite->border) inset = 32.0f;
  tp::Image& image = Panel(node, color);
  image.sprite = std::move(sprite);
  image.type = tp::ImageType::Sliced;
  return image;
}

tp::Image& Icon(tp::Node& node, const std::string& file, tp::Color color) {
  tp::Image& image = Panel(node, color);
  image.sprite = IconSprite(file);
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

tp::Text& Label(tp::Node& node, const std::string& text, float fontSize, tp::Color color, tp::TextAlign align) {
  auto& label = node.Add<tp::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  label.alignment = align;
  return label;
}

tp::Button& LabeledButton(tp::Node& parent, const std::string& name, tp::Vec2 center, tp::Vec2 size,
                          const std::string& text, tp::Color face, tp::Color ink, const std::string& handlerName,
                          std::function<void()> handler) {
  tp::Node& node = Place(parent, name, center, size);
  Panel(node, face);
  auto& button = node.Add<tp::Button>();
  button.AddListener(handlerName, std::move(handler));
  Label(Stretch(node, "Label"), text, size.y * 0.42f, ink);
  EnsureTouchArea(button);
  return button;
}

}  // namespace design
