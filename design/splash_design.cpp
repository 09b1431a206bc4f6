#include "design/anchoring.h"
#include "design/splash_design.h"

#include "design/buttons.h"
#include "design/palette.h"
#include "design/widgets.h"
#include "screens/scene_loader.h"

namespace design {

namespace {

constexpr float kWidth = 1080.0f;
constexpr tp::Vec2 kBarCenter{kWidth / 2, 560};
constexpr tp::Vec2 kBarSize{640, 24};
constexpr float kCardCentreY = 900;
constexpr float kCardShadowDrop = 10;

void BuildFirstRunPanel(tp::Node& canvas, SceneLoader& loader) {
  tp::Node& panel = Stretch(canvas, "FirstSplashPanel");
  Panel(panel, palette::kDim);  // also keeps touches off the splash behind
  // A card like every pop-up's, low enough to cover the loading bar while it waits.
  tp::Node& card = Place(panel, "Card", {kWidth / 2, kCardCentreY}, {880, 760});
  AnchorTo(card, kCentre);
  static_assert(kCardCentreY - 760 / 2 < kBarCenter.y - kBarSize.y / 2 - kCardShadowDrop);
  tp::Node& shadow = Stretch(card, "Shadow");
  shadow.rect().anchoredPosition = {0, -kCardShadowDrop};
  Card(shadow, palette::kShadow).raycastTarget = false;
  Card(Stretch(card, "Face"), palette::kCard);
  Label(Place(card, "Title", {440, 650}, {800, 90}), "Welcome to Tessaplot", 60, palette::kInk);
  Label(Place(card, "Body", {440, 440}, {760, 280}),
        "Paint the picture hidden in the numbers. Before you start, please read how we treat your data "
        "in our privacy policy.",
        38, palette::kInkSoft);
  ButtonLook link = LinkLook("Privacy policy");
  link.fontSize = 40;  // a line of the text above, not a call to act
  MakeButton(card, "PolicyLink", {440, 250}, {520, 120}, link, "SceneLoader.OnPolicyClicked",
             [&loader] { loader.OnPolicyClicked(); });
  MakeButton(card, "AcceptButton", {440, 110}, {520, 120}, PrimaryLook("Accept and play"), "SceneLoader.AcceptClicked",
             [&loader] { loader.AcceptClicked(); });
  loader.firstSplashPanel = &panel;
}

}  // namespace

SceneLoader& BuildSplash(tp::Node& root) {
  tp::Node& canvas = Stretch(root, "Splash");
  canvas.Add<tp::Canvas>().sortingOrder = 2000;  // above the main scene while it loads
  Panel(canvas, palette::kPaper);
  auto& loader = canvas.Add<SceneLoader>();

  Label(Place(canvas, "Title", {kWidth / 2, 1180}, {900, 180}), "Tessaplot", 150, palette::kInk);
  Label(Place(canvas, "Tagline", {kWidth / 2, 1040}, {900, 70}), "paint by numbers", 48, palette::kInkSoft);

  Panel(Place(canvas, "ProgressTrack", kBarCenter, kBarSize), palette::kTrack);
  tp::Image& bar = Panel(Place(canvas, "Progress", kBarCenter, kBarSize), palette::kAccent);
  bar.type = tp::ImageType::Filled;
  bar.fillMethod = tp::FillMethod::Horizontal;
  bar.fillAmount = 0.0f;
  loader.Progress = &bar;

  // The title and the loading bar stand in the middle of the screen, however tall.
  AnchorChildrenTo(canvas, kCentre);
  BuildFirstRunPanel(canvas, loader);
  return loader;
}

}  // namespace design
