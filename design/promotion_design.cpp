#include "design/anchoring.h"
#include "design/promotion_design.h"

#include "design/buttons.h"
#include "design/palette.h"
#include "design/promotion_room.h"
#include "design/widgets.h"
#include "platform/node.h"
#include "platform/ui.h"
#include "platform/video.h"
#include "progress/pack_selection.h"
#include "services/new_game_button_gif.h"
#include "services/new_game_button_image.h"
#include "services/www_gif.h"
#include "services/www_image.h"

namespace design {

namespace {

using L = PromotionLayout;
constexpr float kScreenWidth = 1080;

// The promotion's root: a group that keeps it clear, and out of the way of touches, until shown.
template <class Kind>
Kind& PromotionRoot(tp::Node& panel, const std::string& name, tp::Vec2 centre, tp::Vec2 size) {
  tp::Node& root = Place(panel, name, centre, size);
  auto& group = root.Add<tp::OpacityGroup>();
  group.alpha = 0.0f;
  group.blocksRaycasts = false;
  auto& promotion = root.Add<Kind>();
  promotion.canvasGroup = &group;
  return promotion;
}

// The card-faced button; its click is bound by the promotion itself when it starts.
tp::Button& PromotionButton(tp::Node& root, tp::Vec2 size) {
  ButtonLook look;
  look.shrink = true;
  tp::Button& button = MakeButton(root, "Button", size / 2, size, look, "NewGameButton.ShowGame", {});
  button.RemoveAllListeners();
  return button;
}

// The media element, clear until a picture or frame arrives.
tp::RawImage& Media(tp::Node& face, const std::string& name, tp::Vec2 centre, tp::Vec2 size) {
  tp::Node& node = Place(face, name, centre, size);
  auto& media = node.Add<tp::RawImage>();
  media.color = tp::Color{1, 1, 1, 0};
  media.raycastTarget = false;
  return media;
}

NewGameButtonImage& BuildImagePromotion(tp::Node& panel) {
  const tp::Vec2 size{L::kImageCard, L::kImageCard};
  auto& promotion = PromotionRoot<NewGameButtonImage>(panel, "NewGame", tp::Vec2{L::kMargin, L::kMargin} + size / 2, size);
  tp::Button& button = PromotionButton(promotion.node(), size);
  tp::Node& face = ButtonFace(button);
  tp::RawImage& media = Media(face, "Picture", size / 2, size - tp::Vec2{36, 36});
  auto& loader = media.node().Add<WWWImage>();
  loader.image = &media;
  // The picture kind carries no app name; the label stays empty and out of sight.
  tp::Text& name = Label(Place(face, "AppName", {size.x / 2, 20}, {size.x - 20, 30}), "", 24, palette::kInkSoft);
  name.wrap = false;
  promotion.button = &button;
  promotion.wwwImage = &loader;
  promotion.txtAppName = &name;
  return promotion;
}

NewGameButtonGif& BuildVideoPromotion(tp::Node& panel) {
  const tp::Vec2 size{L::kVideoCardWidth, L::kVideoCardHeight};
  const tp::Vec2 centre{kScreenWidth - L::kMargin - size.x / 2, L::kMargin + size.y / 2};
  auto& promotion = PromotionRoot<NewGameButtonGif>(panel, "NewGameGif", centre, size);
  tp::Button& button = PromotionButton(promotion.node(), size);
  tp::Node& face = ButtonFace(button);
  const float videoTop = size.y - 20;
  tp::RawImage& media =
      Media(face, "Video", {size.x / 2, videoTop - L::kVideoHeight / 2}, {L::kVideoWidth, L::kVideoHeight});
  auto& player = media.node().Add<tp::VideoPlayer>();
  player.targetImage = &media;
  auto& loader = media.node().Add<WWWGif>();
  loader.image = &media;
  loader.videoPlayer = &player;
  // A long name takes a second line.
  tp::Text& name = Label(Place(face, "AppName", {size.x / 2, 50}, {L::kVideoWidth, 84}), "", 30, palette::kInk);
  name.bold = true;
  name.lineSpacing = 0.9f;
  promotion.button = &button;
  promotion.wwwImage = &loader;
  promotion.txtAppName = &name;
  return promotion;
}

void BuildMailButton(tp::Node& canvas, PackSelection& screen) {
  tp::Node* heading = canvas.Find("Panel/Heading");
  if (heading == nullptr) return;
  ButtonLook look = IconLook("mail.svg");
  look.shrink = true;
  const float y = heading->rect().sizeDelta->y - 250;  // on the title's line
  MakeButton(*heading, "Feedback", {kScreenWidth - L::kMargin - L::kMailButton / 2, y},
             {L::kMailButton, L::kMailButton}, look, "PackSelection.SendEmail", [s = &screen] { s->SendEmail(); });
}

}  // namespace

Promotions BuildPromotions(tp::Node& packSelection, PackSelection& screen) {
  BuildMailButton(packSelection, screen);
  tp::Node* panel = packSelection.Find("Panel");
  tp::Node& parent = panel ? *panel : packSelection;
  // The strip goes in before the promotions, above the cards: it hides cards scrolled beneath it
  // and takes the taps between the promotions.
  tp::Node& strip = Place(parent, "PromotionStrip", {kScreenWidth / 2, L::kRoom / 2}, {kScreenWidth, L::kRoom});
  Panel(strip, palette::kPaper);
  strip.SetActive(false);
  Promotions promotions{BuildImagePromotion(parent), BuildVideoPromotion(parent)};
  // The strip and the promotions keep to the screen's foot, in its middle.
  for (const char* name : {"PromotionStrip", "NewGame", "NewGameGif"})
    if (tp::Node* part = parent.Find(name)) AnchorTo(*part, kBottomCentre);
  auto& room = parent.Add<PromotionRoom>();
  room.strip = &strip;
  room.promotions = {promotions.image.canvasGroup, promotions.video.canvasGroup};
  room.height = L::kRoom;
  if (tp::Node* cards = parent.Find("Packs")) room.cards = &cards->rect();
  return promotions;
}

}  // namespace design
