#include "design/currency_overlay_design.h"

#include <string>

#include "design/anchoring.h"
#include "design/buttons.h"
#include "design/safe_frame.h"
#include "design/palette.h"
#include "design/widgets.h"
#include "platform/node.h"
#include "platform/ui.h"
#include "rewards/currency_overlay.h"

namespace design {

namespace {

using L = CurrencyOverlayLayout;
constexpr float kScreenWidth = 1080;
constexpr float kScreenHeight = 1920;
constexpr float kShadowDrop = 6;
constexpr float kIconInset = 14;  // from the pill's left end to its icon
constexpr float kCounterFont = 44;

tp::Vec2 FromTop(float x, float y) { return {x, kScreenHeight - y}; }

// A counter's own canvas over the whole screen, so its drawing order can rise above pop-ups.
tp::Canvas& CounterCanvas(tp::Node& bar, const std::string& name) {
  tp::Node& node = Stretch(bar, name);
  auto& canvas = node.Add<tp::Canvas>();
  canvas.sortingOrder = CurrencyOverlay::kBelowPopups;
  return canvas;
}

// A white pill with a faint shadow, an icon at its left end and a number filling the rest.
struct Pill {
  tp::Node* icon;
  tp::Text* value;
};

Pill BuildPill(tp::Node& parent, const std::string& name, float x, float width, const std::string& iconFile,
               tp::Color iconColor) {
  tp::Node& pill = Place(parent, name, FromTop(x, L::kRowY), {width, L::kPillHeight});
  AnchorTo(pill, kTopCentre);
  tp::Node& shadow = Stretch(pill, "Shadow");
  shadow.rect().anchoredPosition = {0, -kShadowDrop};
  Card(shadow, palette::kShadow).raycastTarget = false;
  Card(Stretch(pill, "Face"), palette::kCard).raycastTarget = false;

  const float iconX = kIconInset + L::kCoinSize / 2;
  tp::Node& icon = Place(pill, "Icon", {iconX, L::kPillHeight / 2}, {L::kCoinSize, L::kCoinSize});
  Icon(icon, iconFile, iconColor);

  const float textLeft = kIconInset + L::kCoinSize;
  tp::Node& text = Place(pill, "Value", {(textLeft + width) / 2, L::kPillHeight / 2},
                         {width - textLeft - kIconInset, L::kPillHeight});
  tp::Text& value = Label(text, "0", kCounterFont, palette::kInk);
  value.bold = true;
  value.family = tp::FontFamily::Legible;
  value.wrap = false;
  return {&icon, &value};
}

// The three faces of the context control, one active at a time, all bound to the same press.
void BuildContextControl(tp::Node& bar, CurrencyOverlay& overlay) {
  tp::Node& group = Stretch(bar, "Context");
  overlay.pauseCanvasGroup = &group.Add<tp::OpacityGroup>();
  const auto face = [&](const std::string& name, const std::string& icon) {
    tp::Button& button = MakeButton(group, name, FromTop(L::kControlX, L::kRowY), {L::kControlSize, L::kControlSize},
                                    IconLook(icon), "CurrencyOverlay.OnBackClicked", [&overlay] {
                                      overlay.OnBackClicked();
                                    });
    AnchorTo(button.node(), kTopCentre);
    return &button.node();
  };
  overlay.Pause = face("Pause", "pause.svg");
  overlay.Setting = face("Setting", "settings.svg");
  overlay.Back = face("Back", "back.svg");
  overlay.OnChangeScene(false, true);  // pack selection opens the game
}

}  // namespace

CurrencyOverlay& BuildCurrencyOverlay(tp::Node& main) {
  tp::Node& root = Stretch(main, "CurrencyOverlay");
  root.Add<tp::Canvas>().sortingOrder = L::kBarOrder;
  auto& overlay = root.Add<CurrencyOverlay>();
  overlay._CanvasGroup = &root.Add<tp::OpacityGroup>();

  // The part that steps aside for the settings covers the screen: anchors move by screen widths.
  tp::Node& bar = Stretch(BuildSafeFrame(root), "Bar");  // clear of a cut-out
  overlay.moveablePanel = &bar.rect();
  BuildContextControl(bar, overlay);

  tp::Canvas& stars = CounterCanvas(bar, "StarCanvas");
  overlay.StarCanvas = &stars;
  overlay.starValue = BuildPill(stars.node(), "Stars", L::kStarPillX, L::kStarPillWidth, "star.svg", tp::Color::White()).value;

  tp::Canvas& coins = CounterCanvas(bar, "CoinCanvas");
  overlay.CoinCanvas = &coins;
  const Pill coin = BuildPill(coins.node(), "Coins", L::kCoinPillX, L::kCoinPillWidth, "coin.svg", tp::Color::White());
  overlay.CoinValue = coin.value;
  overlay.Coin = &coin.icon->rect();

  // Flying coins cross the whole screen above the counter they land on.
  tp::Node& flights = Stretch(coins.node(), "Flights");
  tp::Node& flyer = Place(flights, "CoinTemplate", {0, 0}, {L::kCoinSize, L::kCoinSize});
  Icon(flyer, "coin.svg", tp::Color::White());
  flyer.SetActive(false);
  overlay.CoinTemplate = &flyer;
  // The coins burst out of the middle of the screen, whatever its shape.
  const tp::Vec2 growth = CanvasGrowth(root);
  overlay.coinOrigin = {(kScreenWidth + growth.x) / 2, (kScreenHeight + growth.y) / 2};
  return overlay;
}

}  // namespace design
