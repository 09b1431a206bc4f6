#include "design/anchoring.h"
#include "design/pack_selection_design.h"

#include <algorithm>
#include <string>

#include "design/buttons.h"
#include "design/card_grid.h"
#include "design/palette.h"
#include "design/widgets.h"
#include "platform/node.h"
#include "platform/ui.h"
#include "progress/pack_manager.h"
#include "progress/pack_manifest.h"
#include "progress/pack_selection.h"
#include "progress/pack_ui_element.h"

namespace design {

namespace {

using L = PackSelectionLayout;
constexpr float kScreenWidth = 1080;
constexpr float kScreenHeight = 1920;
// Full screens draw above the game screen, whose board stays drawn beneath them.
constexpr int kScreenOrder = 10;

constexpr tp::Vec2 kCardSize{L::kCardWidth, L::kCardHeight};
constexpr tp::Vec2 kCoverCentre{L::kCardWidth / 2, 290};
constexpr float kTitleY = 100;
constexpr float kBottomRowY = 46;  // progress or prices
constexpr float kBadgeSide = 124;
constexpr float kBarLeft = 40;
constexpr float kBarWidth = 270;
constexpr float kTitleWidth = L::kCardWidth - 40;
constexpr float kTitleSize = 46;

tp::Node& FullScreen(tp::Node& parent, const std::string& name) { return Stretch(parent, name); }

// Long titles get smaller letters so that they stay on the card: a bold letter is about 0.6 of
// the font size wide.
float TitleSize(const std::string& title) {
  const float letters = static_cast<float>(std::max<size_t>(title.size(), 1));
  return std::min(kTitleSize, kTitleWidth / (0.6f * letters));
}

tp::Image& Backdrop(tp::Node& node, tp::Color color) {
  tp::Image& image = Panel(node, color);
  image.raycastTarget = false;
  return image;
}

// The cover: the level's coloured picture on a soft tile, kept in its own shape.
tp::RawImage& BuildCover(tp::Node& face) {
  tp::Node& tile = Place(face, "CoverTile", kCoverCentre, {L::kCoverSide + 24, L::kCoverSide + 24});
  Card(tile, palette::kPaper).raycastTarget = false;
  tp::Node& holder = Place(tile, "Holder", {(L::kCoverSide + 24) / 2, (L::kCoverSide + 24) / 2},
                           {L::kCoverSide, L::kCoverSide});
  tp::Node& cover = Stretch(holder, "COVER");
  cover.Add<tp::AspectRatioKeeper>().mode = tp::AspectRatioKeeper::Mode::FitInParent;
  tp::RawImage& image = cover.Add<tp::RawImage>();
  image.raycastTarget = false;
  return image;
}

// A bar that fills from the left: its track, and the filled image returned.
tp::Image& ProgressBar(tp::Node& look, tp::Color fill) {
  tp::Node& bar = Place(look, "Bar", {kBarLeft + kBarWidth / 2, kBottomRowY}, {kBarWidth, 20});
  Backdrop(bar, palette::kTrack);
  tp::Image& filled = Backdrop(Stretch(bar, "Fill"), fill);
  filled.type = tp::ImageType::Filled;
  filled.fillMethod = tp::FillMethod::Horizontal;
  filled.fillAmount = 0;
  return filled;
}

tp::Text& ProgressText(tp::Node& look) {
  const float left = kBarLeft + kBarWidth + 12;
  return BoldLabel(Place(look, "Progress", {(left + L::kCardWidth - 24) / 2, kBottomRowY}, {L::kCardWidth - 24 - left, 50}),
                   "", 34, palette::kInkSoft);
}

tp::Node& Look(tp::Node& face, const std::string& name) { return Stretch(face, name); }

void BuildNormalLook(tp::Node& face, PackUIElement& card) {
  tp::Node& look = Look(face, "Normal");
  card.progressImages.push_back(&ProgressBar(look, palette::kAccent));
  card.txtProgresses.push_back(&ProgressText(look));
  card.normal = &look;
}

// A round badge on the cover's upper right corner: a coloured ring around a white disc that
// carries the badge's icon.
tp::Node& Badge(tp::Node& look, const std::string& name, tp::Color ring) {
  const tp::Vec2 corner = kCoverCentre + tp::Vec2{L::kCoverSide / 2, L::kCoverSide / 2} - tp::Vec2{12, 12};
  tp::Node& badge = Place(look, name, corner, {kBadgeSide, kBadgeSide});
  Icon(badge, "circle.svg", ring);
  const float disc = kBadgeSide - 16;
  Icon(Place(badge, "Disc", {kBadgeSide / 2, kBadgeSide / 2}, {disc, disc}), "circle.svg", palette::kCard);
  return badge;
}

void BuildDoneLook(tp::Node& face, PackUIElement& card) {
  tp::Node& look = Look(face, "Finished");
  tp::Image& bar = ProgressBar(look, palette::kSuccess);
  card.Done = &bar;
  card.DoneColor = palette::kSuccess;
  card.progressImages.push_back(&bar);
  card.txtProgresses.push_back(&ProgressText(look));

  tp::Node& gain = Badge(look, "Gain", palette::kCoinGold);
  const tp::Vec2 middle{kBadgeSide / 2, kBadgeSide / 2};
  for (const char* part : {"gift_body.svg", "gift_lid.svg"})
    Icon(Place(gain, part, middle, {kBadgeSide * 0.62f, kBadgeSide * 0.62f}), part);
  tp::Node& gained = Badge(look, "Gained", palette::kSuccess);
  Icon(Place(gained, "Tick", middle, {kBadgeSide * 0.66f, kBadgeSide * 0.66f}), "cell_check.svg");
  card.Gain = &gain;
  card.Gained = &gained;
  card.Box = &gain.rect();
  card.done = &look;
}

// A price: its icon, then the amount.
tp::Text& Price(tp::Node& look, const std::string& name, const std::string& icon, float centreX) {
  tp::Node& row = Place(look, name, {centreX, kBottomRowY}, {200, 56});
  Icon(Place(row, "Icon", {34, 28}, {52, 52}), icon);
  return BoldLabel(Place(row, "Amount", {130, 28}, {128, 56}), "", 38, palette::kInk, tp::TextAlign::Left);
}

void BuildLockLook(tp::Node& face, PackUIElement& card) {
  tp::Node& look = Look(face, "LockStar");
  // The cover shows through a veil, under the lock.
  tp::Node& veil = Place(look, "Veil", kCoverCentre, {L::kCoverSide + 24, L::kCoverSide + 24});
  Card(veil, palette::kCard.WithAlpha(0.6f)).raycastTarget = false;
  Icon(Place(look, "Lock", kCoverCentre, {120, 120}), "lock.svg");
  card.txtStarPrice = &Price(look, "StarPrice", "star.svg", 125);
  card.txtCoinPrice = &Price(look, "CoinPrice", "coin.svg", 345);
  card.lockStar = &look;
}

void BuildCard(PackUIElement& card, const PackManifestEntry* entry) {
  tp::Node& node = card.node();
  node.rect().sizeDelta = kCardSize;
  ButtonLook look;
  look.shrink = true;
  tp::Button& button = MakeButton(node, "Button", kCardSize / 2, kCardSize, look, "PackUIElement.OnClicked",
                                  [&card] { card.OnClicked(); });
  tp::Node& face = ButtonFace(button);
  card.COVER = &BuildCover(face);
  if (entry) card.coverName = entry->cover;

  // The catalogue made the title; it moves onto the face, below the cover.
  tp::Node* title = node.Find("NAME");
  if (title && card.NAME) {
    title->SetParent(&face);
    tp::RectTransform& r = title->rect();
    r.anchorMin = r.anchorMax = {0, 0};
    r.pivot = {0.5f, 0.5f};
    r.anchoredPosition = {L::kCardWidth / 2, kTitleY};
    r.sizeDelta = {kTitleWidth, 64};
    card.NAME->fontSize = TitleSize(card.NAME->text);
    card.NAME->bold = true;
    card.NAME->wrap = false;
    card.NAME->color = palette::kInk;
  }
  BuildNormalLook(face, card);
  BuildLockLook(face, card);
  BuildDoneLook(face, card);
  card.done->SetActive(false);
  card.lockStar->SetActive(false);
  node.SetActive(true);
}

const PackManifestEntry* EntryOf(const PackManifest& manifest, const PackUIElement& card) {
  if (card.pack == nullptr) return nullptr;
  for (const PackManifestEntry& entry : manifest.packs)
    if (entry.id == card.pack->id) return &entry;
  return nullptr;
}

}  // namespace

PackSelectionScreen BuildPackSelection(tp::Node& main) {
  tp::Node& canvas = FullScreen(main, "PACKSELECTION");
  canvas.Add<tp::Canvas>().sortingOrder = kScreenOrder;
  Panel(canvas, palette::kPaper);  // also keeps touches off the board beneath
  auto& screen = canvas.Add<PackSelection>();

  tp::Node& panel = Stretch(canvas, "Panel");
  screen.moveablePanel = &panel.rect();
  tp::Node& cards = panel.AddChild("Packs");
  tp::RectTransform& r = cards.rect();
  r.StretchToParent();
  r.SetOffsetMax({0, -L::kCardsTop});
  Panel(cards, tp::Color{1, 1, 1, 0});  // a drag between cards scrolls too
  auto& grid = cards.Add<CardGrid>();
  grid.columns = 2;
  grid.cellSize = kCardSize;
  grid.spacing = {L::kColumnGap, L::kRowGap};
  grid.paddingTop = 10;
  grid.paddingBottom = 40;

  // The heading covers cards scrolled up beneath it.
  tp::Node& heading = Place(panel, "Heading", {kScreenWidth / 2, kScreenHeight - L::kCardsTop / 2},
                            {kScreenWidth, L::kCardsTop});
  AnchorTo(heading, kTopCentre);
  Panel(heading, palette::kPaper);
  BoldLabel(Place(heading, "Title", {kScreenWidth / 2, L::kCardsTop - L::kHeadingY}, {900, 80}), "Choose a pack", 56,
            palette::kInk);
  return {screen, cards};
}

void BuildPackCards(PackManager& packs, const PackManifest& manifest) {
  if (packs.uiPackContent == nullptr) return;
  for (const auto& child : packs.uiPackContent->children())
    if (auto* card = child->Get<PackUIElement>()) BuildCard(*card, EntryOf(manifest, *card));
}

}  // namespace design
