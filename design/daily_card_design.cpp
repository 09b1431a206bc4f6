#include "design/daily_card_design.h"

#include <string>

#include "daily/daily_card.h"
#include "daily/daily_puzzle.h"
#include "design/buttons.h"
#include "design/pack_selection_design.h"
#include "design/palette.h"
#include "design/widgets.h"
#include "platform/node.h"
#include "platform/ui.h"
#include "progress/pack_ui_element.h"

namespace design {

namespace {

using L = PackSelectionLayout;
constexpr tp::Vec2 kCardSize{L::kCardWidth, L::kCardHeight};
// As on a pack card: the cover's centre, the title, the bottom row (units from the card's foot).
constexpr tp::Vec2 kLeafCentre{L::kCardWidth / 2, 290};
constexpr float kLeafSide = 250;
constexpr float kLeafHeader = 72;
constexpr float kTitleY = 100;
constexpr float kBottomRowY = 46;
constexpr float kBadgeSide = 100;
constexpr tp::Color kLeafRed = tp::Color::FromBytes(229, 83, 75);

// A calendar leaf: a red band with the month over a white page with the day of the month.
void BuildLeaf(tp::Node& face, DailyCard& card) {
  tp::Node& leaf = Place(face, "Leaf", kLeafCentre, {kLeafSide, kLeafSide});
  Card(leaf, palette::kCard).raycastTarget = false;
  tp::Node& band = Place(leaf, "Band", {kLeafSide / 2, kLeafSide - kLeafHeader / 2}, {kLeafSide, kLeafHeader});
  Card(band, kLeafRed).raycastTarget = false;
  card.Month = &BoldLabel(Place(band, "Month", {kLeafSide / 2, kLeafHeader / 2}, {kLeafSide, kLeafHeader}), "", 44,
                          palette::kCard);
  const float page = kLeafSide - kLeafHeader;
  card.DayOfMonth = &BoldLabel(Place(leaf, "Day", {kLeafSide / 2, page / 2}, {kLeafSide, page}), "", 120, palette::kInk);
}

// The tick on the leaf's upper right corner once today's puzzle is solved.
void BuildSolvedBadge(tp::Node& face, DailyCard& card) {
  const tp::Vec2 corner = kLeafCentre + tp::Vec2{kLeafSide / 2, kLeafSide / 2} + tp::Vec2{8, 8};
  tp::Node& badge = Place(face, "Solved", corner, {kBadgeSide, kBadgeSide});
  Icon(badge, "circle.svg", palette::kSuccess);
  const float disc = kBadgeSide - 16;
  Icon(Place(badge, "Disc", {kBadgeSide / 2, kBadgeSide / 2}, {disc, disc}), "circle.svg", palette::kCard);
  Icon(Place(badge, "Tick", {kBadgeSide / 2, kBadgeSide / 2}, {kBadgeSide * 0.66f, kBadgeSide * 0.66f}), "cell_check.svg");
  card.Solved = &badge;
}

void BuildBottomRow(tp::Node& face, DailyCard& card) {
  card.Streak = &BoldLabel(Place(face, "Streak", {150, kBottomRowY}, {260, 50}), "", 30, palette::kInkSoft, tp::TextAlign::Left);
  tp::Node& prize = Place(face, "Prize", {L::kCardWidth - 90, kBottomRowY}, {150, 56});
  Icon(Place(prize, "Icon", {28, 28}, {48, 48}), "coin.svg");
  std::string amount = "+";
  amount += std::to_string(DailyPuzzle::kPrize);
  BoldLabel(Place(prize, "Amount", {100, 28}, {96, 56}), amount, 36, palette::kInk, tp::TextAlign::Left);
  card.Prize = &prize;
}

}  // namespace

void BuildDailyPuzzle(tp::Node& managers, tp::Node& packCards) {
  tp::Node& manager = managers.AddChild("DailyPuzzle");
  auto& puzzle = manager.Add<DailyPuzzle>();
  // What the game controller starts the puzzle from; it stays out of the pack cards.
  puzzle.launcher = &manager.AddChild("Launcher").Add<PackUIElement>();

  tp::Node& node = packCards.AddChild("Daily");
  node.rect().sizeDelta = kCardSize;
  auto& card = node.Add<DailyCard>();
  ButtonLook look;
  look.shrink = true;
  tp::Button& button = MakeButton(node, "Button", kCardSize / 2, kCardSize, look, "DailyCard.OnClicked",
                                  [&card] { card.OnClicked(); });
  tp::Node& face = ButtonFace(button);
  BuildLeaf(face, card);
  BoldLabel(Place(face, "Title", {L::kCardWidth / 2, kTitleY}, {L::kCardWidth - 40, 64}), "Daily puzzle", 46, palette::kInk);
  BuildBottomRow(face, card);
  BuildSolvedBadge(face, card);
}

}  // namespace design
