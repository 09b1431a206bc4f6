#include "design/anchoring.h"
#include "design/house_ads_design.h"

#include "design/buttons.h"
#include "design/palette.h"
#include "design/widgets.h"

namespace design {

namespace {

constexpr float kWidth = 1080.0f;
constexpr int kVideoOrder = 4000;  // above the screens, the fade and the touch shield
constexpr tp::Vec2 kCardSize{920, 1320};
constexpr tp::Vec2 kCardCenter{kWidth / 2, 960};
constexpr tp::Color kBackdrop{0.08f, 0.1f, 0.16f, 0.9f};  // the video owns the screen

}  // namespace

tp::HouseAdsPlayer& BuildHouseAdsCard(tp::Node& parent, tp::HouseAdsSdk& sdk) {
  tp::Node& canvas = Stretch(parent, "HouseAds");
  canvas.Add<tp::Canvas>().sortingOrder = kVideoOrder;
  auto& player = canvas.Add<tp::HouseAdsPlayer>();
  player.sdk = &sdk;

  tp::Node& screen = Stretch(canvas, "Video");
  Panel(screen, kBackdrop);  // also keeps touches off the game
  screen.SetActive(false);
  player.screen = &screen;

  tp::Node& shadow = Place(screen, "Shadow", kCardCenter + tp::Vec2{0, -10}, kCardSize);
  Card(shadow, palette::kShadow).raycastTarget = false;
  AnchorTo(shadow, kCentre);
  tp::Node& card = Place(screen, "Card", kCardCenter, kCardSize);
  AnchorTo(card, kCentre);
  Card(card, palette::kCard);
  const float w = kCardSize.x, h = kCardSize.y;

  Label(Place(card, "Badge", {110, h - 80}, {140, 60}), "Ad", 36, palette::kInkSoft);
  Label(Place(card, "Title", {w / 2, h - 170}, {700, 90}), "Tessaplot", 72, palette::kInk);
  Label(Place(card, "Tagline", {w / 2, h - 250}, {760, 60}), "More pictures wait in every pack", 38,
        palette::kInkSoft);

  // The picture: a tap on it is a click on the video.
  tp::Node& frame = Place(card, "Frame", {w / 2, 620}, {760, 760});
  Panel(frame, palette::kPaper);
  frame.Add<tp::Button>().AddListener("HouseAdsPlayer.OnVideoClicked", [&player] { player.OnVideoClicked(); });
  tp::Node& picture = Stretch(frame, "Picture");
  player.pictureShape = &picture.Add<tp::AspectRatioKeeper>();
  auto& raw = picture.Add<tp::RawImage>();
  raw.raycastTarget = false;
  player.picture = &raw;

  tp::Text& countdown = Label(Place(card, "Countdown", {w / 2, 150}, {760, 70}), "Reward in 5 s", 44, palette::kInk);
  countdown.bold = true;
  player.countdown = &countdown;

  // On the white card the close control is the bare icon, shrinking while held.
  ButtonLook close = IconLook("close.svg");
  close.shadow = false;
  close.shrink = true;
  MakeButton(card, "Close", {w - 100, h - 100}, {120, 120}, close, "HouseAdsPlayer.OnCloseClicked",
             [&player] { player.OnCloseClicked(); });
  return player;
}

}  // namespace design
