#include "design/anchoring.h"
#include "design/pack_popups_design.h"

#include <string>

#include "design/buttons.h"
#include "design/palette.h"
#include "design/popup_frame.h"
#include "design/widgets.h"
#include "platform/node.h"
#include "platform/ui.h"
#include "rewards/state_new_pack_unlocked.h"
#include "rewards/state_out_of_gold.h"
#include "rewards/state_pack_complete_reward.h"
#include "rewards/state_unlock_with_coin.h"

namespace design {

namespace {

constexpr float kScreenWidth = 1080;
constexpr float kScreenHeight = 1920;
constexpr tp::Vec2 kScreenCentre{kScreenWidth / 2, kScreenHeight / 2};
constexpr float kCardWidth = 880;
constexpr float kTitleFont = 56;
constexpr float kNameFont = 46;
constexpr float kBodyFont = 38;
constexpr float kCloseSize = 120;
constexpr float kCloseInset = 76;  // from the card's top right corner to the close button's centre
constexpr tp::Vec2 kMainButton{600, 140};
constexpr tp::Vec2 kSideButton{600, 116};
constexpr float kCoverSide = 400;

// What every pop-up here is made of: its canvas over the screen, the dimmed backdrop that also
// stops touches reaching the screen below, and the panel that slides in carrying the card.
tp::Text& TextAt(tp::Node& parent, const std::string& name, tp::Vec2 centre, tp::Vec2 size, const std::string& text,
                 float fontSize, tp::Color color, bool bold) {
  tp::Text& label = Label(Place(parent, name, centre, size), text, fontSize, color);
  label.bold = bold;
  return label;
}

tp::Text& Title(tp::Node& card, float y, const std::string& text) {
  return TextAt(card, "Title", {kCardWidth / 2, y}, {kCardWidth - 2 * kCloseSize - 40, 90}, text, kTitleFont,
                palette::kInk, true);
}

tp::Node& IconAt(tp::Node& parent, const std::string& name, const std::string& file, tp::Vec2 centre, float side,
                 tp::Color color = tp::Color::White()) {
  tp::Node& node = Place(parent, name, centre, {side, side});
  Icon(node, file, color);
  return node;
}

// The pack's cover in a soft frame, the way its card shows it.
tp::RawImage& Cover(tp::Node& card, float y) {
  tp::Node& frame = Place(card, "CoverFrame", {kCardWidth / 2, y}, {kCoverSide + 24, kCoverSide + 24});
  Card(frame, palette::kTrack).raycastTarget = false;
  tp::Node& cover = Place(frame, "Cover", {(kCoverSide + 24) / 2, (kCoverSide + 24) / 2}, {kCoverSide, kCoverSide});
  auto& image = cover.Add<tp::RawImage>();
  image.raycastTarget = false;
  return image;
}

// The close control stands apart from the white card it sits on.
ButtonLook CloseLook() {
  ButtonLook look = IconLook("close.svg");
  look.face = palette::kPaper;
  return look;
}

tp::Button& CloseButton(tp::Node& card, float cardHeight, const std::string& handler, std::function<void()> action) {
  return MakeButton(card, "Close", {kCardWidth - kCloseInset, cardHeight - kCloseInset}, {kCloseSize, kCloseSize},
                    CloseLook(), handler, std::move(action));
}

ButtonLook WithIcon(ButtonLook look, const std::string& icon) {
  look.icon = icon;
  return look;
}

// A long label kept on one line.
ButtonLook SmallerLabel(ButtonLook look) {
  look.fontSize = 42;
  return look;
}

// A price: an icon and its number, as one item of a row.
tp::Text& PriceItem(tp::Node& row, const std::string& name, const std::string& icon, float width) {
  constexpr float kHeight = 80, kIcon = 64;
  tp::Node& item = Place(row, name, {0, 0}, {width, kHeight});
  IconAt(item, "Icon", icon, {kIcon / 2, kHeight / 2}, kIcon);
  tp::Text& value = TextAt(item, "Value", {(kIcon + 12 + width) / 2, kHeight / 2}, {width - kIcon - 12, kHeight}, "0",
                           kNameFont, palette::kInk, true);
  value.alignment = tp::TextAlign::Left;
  value.wrap = false;
  return value;
}

}  // namespace

// The gift box opens over the middle of the screen; the prize rises out of it into a glow, and
// the prize number and the two ways to take it fade in above and below.
StatePackCompleteReward& BuildPackCompleteReward(tp::Node& main) {
  constexpr float kCardHeight = 1400;
  constexpr float kBoxSide = 340;
  const PopupShell shell = BuildPopupShell(main, "COMPLETEREWARD", {kCardWidth, kCardHeight});
  auto& state = shell.root->Add<StatePackCompleteReward>();
  state.canvasGroup = &shell.root->Add<tp::OpacityGroup>();
  state.canvasGroup->alpha = 0.0f;
  shell.backdrop->color = palette::kDim.WithAlpha(0.8f);  // the whole group fades, backdrop and all

  tp::Node& card = *shell.card;
  const float cardBottom = kScreenCentre.y - kCardHeight / 2;
  Title(card, kCardHeight - 110, "Pack complete!");

  // The box lands 200 units below the middle of the screen, in the panel that covers it; the
  // prize waits inside the box's body until it rises into the glow.
  tp::Node& box = shell.panel->AddChild("GiftBox");
  tp::RectTransform& b = box.rect();
  b.anchorMin = b.anchorMax = b.pivot = {0.5f, 0.5f};
  b.anchoredPosition = {0, -200};
  b.sizeDelta = {kBoxSide, kBoxSide};
  state.BoxTransform = &b;
  tp::Node& glow = Place(box, "Glow", {kBoxSide / 2, 110 + 200}, {420, 420});
  glow.Add<tp::OpacityGroup>().alpha = 0.35f;  // the glow fades in to this softness, not to full
  state.Light = &Icon(Stretch(glow, "Light"), "circle.svg", palette::kCoinGold);
  tp::Node& prize = IconAt(box, "Reward", "coin.svg", {kBoxSide / 2, 110}, 180);
  state.Reward = &prize.rect();
  tp::Node& floor = IconAt(box, "Box01", "circle.svg", {kBoxSide / 2, 36}, kBoxSide, palette::kTrack);
  floor.rect().localScale = {1.0f, 0.16f};  // the floor the box stands on
  state.Box01 = &floor.rect();
  state.ImageBox01 = floor.Get<tp::Image>();
  tp::Node& body = Stretch(box, "Box00");
  state.Box00 = &body.rect();
  state.ImageBox00 = &Icon(body, "gift_body.svg");
  tp::Node& lid = Stretch(box, "BoxLid");
  state.BoxLid = &lid.rect();
  state.ImageBoxLid = &Icon(lid, "gift_lid.svg");

  // The prize and the buttons, above the box on the same panel.
  tp::Node& part = Stretch(*shell.panel, "Movepart1");
  state.Movepart1CanvasGroup = &part.Add<tp::OpacityGroup>();
  const float prizeY = cardBottom + kCardHeight - 400;
  IconAt(part, "PrizeCoin", "coin.svg", {kScreenCentre.x - 120, prizeY}, 96);
  state.PriczeText = &TextAt(part, "Prize", {kScreenCentre.x + 50, prizeY}, {240, 110}, "150", 84, palette::kInk, true);
  state.PriczeText->alignment = tp::TextAlign::Left;
  state.PriczeText->wrap = false;
  state.ButtonReward = &MakeButton(part, "Video", {kScreenCentre.x, cardBottom + 250}, kMainButton,
                                   SmallerLabel(PrimaryLook("Watch a video for 300")),
                                   "StatePackCompleteReward.OnVideoClicked", [&state] { state.OnVideoClicked(); });
  MakeButton(part, "Claim", {kScreenCentre.x, cardBottom + 100}, kSideButton, SecondaryLook("Claim"),
             "StatePackCompleteReward.OnCloseClicked", [&state] { state.OnCloseClicked(); });
  AnchorChildrenTo(part, kCentre);  // with the card, in the middle of the screen
  return state;
}

StateNewPackUnlocked& BuildNewPackUnlocked(tp::Node& main) {
  constexpr float kCardHeight = 1000;
  const PopupShell shell = BuildPopupShell(main, "PACKUNLOCKED", {kCardWidth, kCardHeight});
  auto& state = AddPopupState<StateNewPackUnlocked>(shell);
  tp::Node& card = *shell.card;
  Title(card, kCardHeight - 110, "New pack open");
  CloseButton(card, kCardHeight, "StateNewPackUnlocked.OnCloseClicked", [&state] { state.OnCloseClicked(); });
  state.Cover = &Cover(card, 620);
  state.Name = &TextAt(card, "Name", {kCardWidth / 2, 350}, {kCardWidth - 80, 110}, "", kNameFont, palette::kInk, true);

  tp::Node& stars = Place(card, "Stars", {kCardWidth / 2, 262}, {220, 80});
  auto& row = stars.Add<tp::LayoutGroup>();
  row.childAlignment = {0.5f, 0.5f};
  state.Star = &PriceItem(stars, "StarPrice", "star.svg", 220);

  MakeButton(card, "Play", {kCardWidth / 2, 120}, kMainButton, PrimaryLook("Play"),
             "StateNewPackUnlocked.OnPlayCicked", [&state] { state.OnPlayCicked(); });
  return state;
}

StateUnlockWithCoin& BuildUnlockWithCoin(tp::Node& main) {
  constexpr float kCardHeight = 1060;
  const PopupShell shell = BuildPopupShell(main, "COINUNLOCK", {kCardWidth, kCardHeight});
  auto& state = AddPopupState<StateUnlockWithCoin>(shell);
  tp::Node& card = *shell.card;
  Title(card, kCardHeight - 110, "Locked pack");
  CloseButton(card, kCardHeight, "StateUnlockWithCoin.OnCloseClicked", [&state] { state.OnCloseClicked(); });
  state.Cover = &Cover(card, 680);
  state.Name = &TextAt(card, "Name", {kCardWidth / 2, 410}, {kCardWidth - 80, 110}, "", kNameFont, palette::kInk, true);
  TextAt(card, "Hint", {kCardWidth / 2, 330}, {kCardWidth - 80, 56}, "Collect the stars, or open it now for coins",
         32, palette::kInkSoft, false);

  // The two prices side by side; the row is laid out again whenever their numbers change.
  tp::Node& prices = Place(card, "Prices", {kCardWidth / 2, 256}, {kCardWidth - 80, 80});
  auto& row = prices.Add<tp::LayoutGroup>();
  row.spacing = 60;
  row.childAlignment = {0.5f, 0.5f};
  state.Root = &prices.rect();
  state.StarPriceText = &PriceItem(prices, "StarPrice", "star.svg", 220);
  state.CoinPriceText = &PriceItem(prices, "CoinPrice", "coin.svg", 260);

  MakeButton(card, "Buy", {kCardWidth / 2, 120}, kMainButton, WithIcon(PrimaryLook("Open now"), "coin.svg"),
             "StateUnlockWithCoin.OnBuyClicked", [&state] { state.OnBuyClicked(); });
  return state;
}

StateOutOfGold& BuildOutOfGold(tp::Node& main) {
  constexpr float kCardHeight = 900;
  const PopupShell shell = BuildPopupShell(main, "OUTOFGOLD", {kCardWidth, kCardHeight});
  auto& state = AddPopupState<StateOutOfGold>(shell);
  tp::Node& card = *shell.card;
  Title(card, kCardHeight - 100, "Not enough coins");
  IconAt(card, "Coins", "coin.svg", {kCardWidth / 2, 610}, 200);
  TextAt(card, "Offer", {kCardWidth / 2, 440}, {kCardWidth - 120, 110},
         "Watch a short video and get " + std::to_string(StateOutOfGold::kVideoReward) + " coins for your hints.",
         kBodyFont, palette::kInkSoft, false);
  state.Reward = &MakeButton(card, "Video", {kCardWidth / 2, 270}, kMainButton,
                             PrimaryLook("Watch video"), "StateOutOfGold.OnVideoClicked",
                             [&state] { state.OnVideoClicked(); });
  MakeButton(card, "NoThanks", {kCardWidth / 2, 110}, kSideButton, SecondaryLook("No thanks"),
             "StateOutOfGold.OnNothankClicked", [&state] { state.OnNothankClicked(); });
  return state;
}

}  // namespace design
