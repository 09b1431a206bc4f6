#include "design/anchoring.h"
#include "design/level_selection_design.h"

#include <string>

#include "design/buttons.h"
#include "design/card_grid.h"
#include "design/palette.h"
#include "design/widgets.h"
#include "platform/node.h"
#include "platform/ui.h"
#include "progress/level_selection.h"
#include "progress/level_ui_element.h"

namespace design {

namespace {

using L = LevelSelectionLayout;
constexpr float kScreenWidth = 1080;
constexpr float kScreenHeight = 1920;
// Full screens draw above the game screen, whose board stays drawn beneath them.
constexpr int kScreenOrder = 10;

constexpr tp::Vec2 kCardSize{L::kCardWidth, L::kCardHeight};
constexpr tp::Vec2 kPreviewCentre{L::kCardWidth / 2, 212};
constexpr float kCoverSide = 110;
constexpr float kCoverLeft = 40;

// The card the pool copies: inactive, outside the rows. Each copy binds its own tap when it wakes.
tp::Node& BuildLevelCardTemplate(tp::Node& screen) {
  tp::Node& node = Place(screen, "LevelItem", kCardSize / 2, kCardSize);
  node.SetActive(false);
  auto& card = node.Add<LevelUIElement>();
  ButtonLook look;
  look.shrink = true;
  tp::Button& button = MakeButton(node, "Button", kCardSize / 2, kCardSize, look, LevelUIElement::kHandler, nullptr);
  card.button = &button;
  tp::Node& face = ButtonFace(button);

  tp::Node& tile = Place(face, "PreviewTile", kPreviewCentre, {L::kPreviewSide + 24, L::kPreviewSide + 24});
  Card(tile, palette::kPaper).raycastTarget = false;
  tp::Node& preview = Place(face, "Preview", kPreviewCentre, {L::kPreviewSide, L::kPreviewSide});
  card.result = &preview.Add<tp::RawImage>();
  card.result->raycastTarget = false;
  card.PreviewIamgeRectTransform = &preview.rect();
  card.PreviewImageSizeDelta = {L::kPreviewSide, L::kPreviewSide};

  tp::Node& number = Place(face, "Number", {58, L::kCardHeight - 36}, {84, 48});
  Card(number, palette::kAccent).raycastTarget = false;
  card.Index = &BoldLabel(Stretch(number, "Index"), "", 30, palette::kCard);
  card.Name = &BoldLabel(Place(face, "Name", {L::kCardWidth / 2, 76}, {L::kCardWidth - 24, 48}), "", 30, palette::kInk);
  card.Size = &BoldLabel(Place(face, "Size", {L::kCardWidth / 2, 34}, {L::kCardWidth - 24, 36}), "", 28,
                         palette::kInkSoft);
  return node;
}

// The pack's cover and title; the way back is the button at the foot of the screen (and the top
// bar's context control).
void BuildHeader(tp::Node& panel, LevelSelection& screen) {
  tp::Node& header = Place(panel, "Header", {kScreenWidth / 2, kScreenHeight - L::kCardsTop / 2},
                           {kScreenWidth, L::kCardsTop});
  AnchorTo(header, kTopCentre);
  Panel(header, palette::kPaper);  // covers cards scrolled up beneath it
  const float y = L::kCardsTop - L::kHeaderY;
  tp::Node& tile = Place(header, "CoverTile", {kCoverLeft + kCoverSide / 2 + 8, y}, {kCoverSide + 16, kCoverSide + 16});
  Card(tile, palette::kCard).raycastTarget = false;
  tp::Node& cover = Stretch(Place(tile, "Holder", {(kCoverSide + 16) / 2, (kCoverSide + 16) / 2},
                                  {kCoverSide, kCoverSide}), "Cover");
  cover.Add<tp::AspectRatioKeeper>().mode = tp::AspectRatioKeeper::Mode::FitInParent;
  screen.Cover = &cover.Add<tp::RawImage>();
  screen.Cover->raycastTarget = false;
  const float nameLeft = kCoverLeft + kCoverSide + 16 + 30;
  screen.Name = &BoldLabel(Place(header, "Name", {(nameLeft + kScreenWidth - 40) / 2, y}, {kScreenWidth - 40 - nameLeft, 80}),
                           "", 56, palette::kInk, tp::TextAlign::Left);
}

void BuildFooter(tp::Node& panel, LevelSelection& screen) {
  tp::Node& footer = Place(panel, "Footer", {kScreenWidth / 2, L::kFooterHeight / 2}, {kScreenWidth, L::kFooterHeight});
  AnchorTo(footer, kBottomCentre);
  Panel(footer, palette::kPaper);  // covers cards scrolled down beneath it
  ButtonLook look = SecondaryLook("All packs");
  look.icon = "back.svg";
  MakeButton(footer, "Back", {kScreenWidth / 2, L::kFooterHeight / 2 + 6}, {460, 124}, look, "LevelSelection.OnBackClicked",
             [&screen] { screen.OnBackClicked(); });
}

}  // namespace

LevelSelection& BuildLevelSelection(tp::Node& main) {
  tp::Node& canvas = Stretch(main, "LEVELSELECTION");
  canvas.Add<tp::Canvas>().sortingOrder = kScreenOrder;
  Panel(canvas, palette::kPaper);  // also keeps touches off the board beneath
  auto& screen = canvas.Add<LevelSelection>();

  tp::Node& panel = Stretch(canvas, "Panel");
  screen.moveablePanel = &panel.rect();
  tp::Node& levels = panel.AddChild("Levels");
  tp::RectTransform& r = levels.rect();
  r.StretchToParent();
  r.SetOffsetMax({0, -L::kCardsTop});
  r.SetOffsetMin({0, L::kFooterHeight});
  Panel(levels, tp::Color{1, 1, 1, 0});  // a drag between cards scrolls too
  auto& grid = levels.Add<CardGrid>();
  grid.columns = 3;
  grid.cellSize = kCardSize;
  grid.spacing = {L::kColumnGap, L::kRowGap};
  grid.paddingTop = 6;
  grid.paddingBottom = 6;
  screen.levelUIParent = &levels;

  BuildHeader(panel, screen);
  BuildFooter(panel, screen);
  screen.LevelItemTemplate = &BuildLevelCardTemplate(canvas);
  return screen;
}

}  // namespace design
