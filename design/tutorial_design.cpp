#include "design/anchoring.h"
#include "design/tutorial_fit.h"
#include "design/tutorial_design.h"

#include <array>
#include <memory>
#include <string>

#include "design/board_design.h"
#include "design/buttons.h"
#include "design/game_screen_design.h"
#include "design/palette.h"
#include "design/widgets.h"
#include "platform/input.h"
#include "platform/node.h"
#include "platform/ui.h"
#include "play/state_game.h"
#include "puzzle/grid.h"
#include "tutorial/tutorial_controller.h"

namespace design {

namespace {

using L = TutorialLayout;
using B = BoardLayout;
constexpr float kScreenWidth = 1080;
constexpr float kScreenHeight = 1920;
constexpr float kShadowDrop = 10;

// The 5 × 5 board as the board's layout puts it: the designed frame, which a square puzzle keeps.
constexpr float kSquare = B::kFrameSide / L::kSide;
constexpr float kBoardLeft = B::kFrameLeft;
constexpr float kBoardRight = B::kFrameLeft + B::kFrameSide;
constexpr float kBoardTop = B::kFrameTop;
constexpr float kColumnCluesTop = B::kFrameTop - B::kClueGap - B::kColumnClueHeight;
constexpr float kColumnCluesBottom = B::kFrameTop - B::kClueGap;
constexpr float kRowCluesLeft = B::kSideMargin;

constexpr float SquareCentreX(float x) { return kBoardLeft + kSquare * (x + 0.5f); }
constexpr float RowTop(int y) { return kBoardTop + kSquare * static_cast<float>(y); }
constexpr float RowBottom(int y) { return RowTop(y + 1); }

// The pen switch, lowered with the controls while the tutorial runs.
constexpr float kSwitchY = GameScreenLayout::kControlsY + StateGame::kTutorialPanelDrop;
constexpr float kPaintSideX = kScreenWidth / 2 - GameScreenLayout::kKnobTravel;
constexpr float kCrossSideX = kScreenWidth / 2 + GameScreenLayout::kKnobTravel;

// The hand's parent sits where the stroke along row 0 begins, less the stroke's designed start
// (the hand's positions are given in its parent): the stroke starts on row 0's first square.
constexpr tp::Vec2 kRowStrokeStart{-203, 220};
constexpr float kHandOriginX = SquareCentreX(0) - kRowStrokeStart.x;
constexpr float kHandOriginY = (RowTop(0) + RowBottom(0)) / 2 + kRowStrokeStart.y;  // from the top
constexpr tp::Vec2 kHandSize{160, 180};
// The glove's fingertip in its picture: the point that touches.
constexpr tp::Vec2 kFingertip{38.0f / 96.0f, 1.0f - 4.0f / 96.0f};
// The fingertip presses the switch a little above its middle, so the glove stays on screen.
constexpr float kPressAbove = 30;

constexpr tp::Vec2 kArrowSize{84, 100};
constexpr tp::Vec2 kArrowTip{0.5f, 1.0f - 8.0f / 96.0f};
constexpr float kArrowGap = 12;  // between an arrow's tip and the row it points at
constexpr float kHintPadding = 6;
constexpr float kBoardCoverMargin = 4;  // over the board's rim

// A point given from the top of the screen, in a parent that covers the screen.
constexpr tp::Vec2 FromTop(float x, float y) { return {x, kScreenHeight - y}; }

// A child covering a rectangle given by its edges, measured from the top of the screen.
tp::Node& Area(tp::Node& parent, const std::string& name, float left, float top, float right, float bottom) {
  return Place(parent, name, FromTop((left + right) / 2, (top + bottom) / 2), {right - left, bottom - top});
}

// A rounded outline tinted where it is drawn, drawn as a nine-slice with 32-unit corners.
tp::Image& Outline(tp::Node& node, tp::Color color) {
  auto sprite = std::make_shared<tp::Sprite>(*IconSprite("highlight.svg"));
  for (float& inset : sprite->border) inset = 32.0f;
  tp::Image& image = Panel(node, color);
  image.sprite = std::move(sprite);
  image.type = tp::ImageType::Sliced;
  image.raycastTarget = false;
  return image;
}

tp::Node& CardWithShadow(tp::Node& node) {
  tp::Node& shadow = Stretch(node, "Shadow");
  shadow.rect().anchoredPosition = {0, -kShadowDrop};
  Card(shadow, palette::kShadow).raycastTarget = false;
  tp::Node& face = Stretch(node, "Face");
  Card(face, palette::kCard).raycastTarget = false;
  return face;
}

// Hint panels 1–4 frame a whole row with its clue; hint 5 frames the column clues.
void BuildHints(tp::Node& root, TutorialController& tutorial) {
  tp::Node& hints = Stretch(root, "Hints");
  for (int i = 0; i < TutorialController::kHints; ++i) {
    const bool columns = i == 4;
    const float left = (columns ? kBoardLeft : kRowCluesLeft) - kHintPadding;
    const float top = (columns ? kColumnCluesTop : RowTop(i)) - kHintPadding;
    const float bottom = (columns ? kColumnCluesBottom : RowBottom(i)) + kHintPadding;
    tp::Node& hint = Area(hints, "Hint" + std::to_string(i + 1), left, top, kBoardRight + kHintPadding, bottom);
    auto& group = hint.Add<tp::OpacityGroup>();
    group.alpha = 0.0f;
    group.blocksRaycasts = false;
    Outline(hint, palette::kAccent);
    tutorial.CanvasGroupHint[static_cast<size_t>(i)] = &group;
  }
}

// Each arrow stands below its row, in the space of the rows still to come, its tip at the run it
// names: 1 at row 1's painted square; 2 and 3 at row 2's runs (x 0–1, x 3–4); 4 and 5 at row 3's
// (x 0, x 2–4).
void BuildArrows(tp::Node& root, TutorialController& tutorial) {
  struct Target {
    int row;
    float x;  // the run's centre, in squares
  };
  constexpr std::array<Target, TutorialController::kArrows> kTargets = {
      Target{1, 0.0f}, Target{2, 0.5f}, Target{2, 3.5f}, Target{3, 0.0f}, Target{3, 3.0f}};
  tp::Node& arrows = Stretch(root, "Arrows");
  for (size_t i = 0; i < kTargets.size(); ++i) {
    tp::Node& arrow = arrows.AddChild("Arrow" + std::to_string(i + 1));
    tp::RectTransform& r = arrow.rect();
    r.anchorMin = r.anchorMax = {0, 0};
    r.pivot = kArrowTip;  // it swings about its tip
    r.anchoredPosition = FromTop(SquareCentreX(kTargets[i].x), RowBottom(kTargets[i].row) + kArrowGap);
    r.sizeDelta = kArrowSize;
    tp::Image& image = Icon(arrow, "tutorial_arrow.svg");
    image.color.a = 0.0f;
    tutorial.ImageArrow[i] = &image;
    arrow.SetActive(false);  // the tutorial's first step brings them in
  }
}

// The mascot on the left, speaking from a bubble that takes the rest of the row.
void BuildDialog(tp::Node& root, TutorialController& tutorial) {
  constexpr tp::Vec2 kDialogSize{1040, 260};
  constexpr float kBubbleX = kDialogSize.x - TutorialController::kDialog.x / 2;
  constexpr float kMiddle = kDialogSize.y / 2;
  tp::Node& dialog = Place(root, "Dialog", FromTop(kScreenWidth / 2, L::kDialogY), kDialogSize);
  auto& group = dialog.Add<tp::OpacityGroup>();
  group.blocksRaycasts = false;
  tutorial.CanvasGroupTutorial1 = &group;

  tp::Node& mascot = Place(dialog, "Mascot", {L::kMascotSide / 2, kMiddle}, {L::kMascotSide, L::kMascotSide});
  Icon(mascot, "mascot.svg");
  tutorial.CanvasGroupTuto01Unicorn = &mascot.Add<tp::OpacityGroup>();

  // The bubble's tail points at the mascot: a square turned on its corner, half under the bubble.
  tp::Node& tail = Place(dialog, "Tail", {kBubbleX - TutorialController::kDialog.x / 2, kMiddle}, {40, 40});
  tail.rect().localRotation = 45;
  Panel(tail, palette::kCard).raycastTarget = false;
  tp::Node& bubble = Place(dialog, "DialogBackground", {kBubbleX, kMiddle}, TutorialController::kDialog);
  CardWithShadow(bubble);
  tutorial.DialogBackground = &bubble.rect();

  tp::Node& text = Place(dialog, "Text", {kBubbleX, kMiddle}, {TutorialController::kDialog.x - 40, kDialogSize.y});
  tutorial.CanvasGroupTuto01Text = &text.Add<tp::OpacityGroup>();
  tp::Text& label = Label(text, "", L::kTextFont, palette::kInk);
  label.wrap = false;  // the texts break their own lines
  tutorial.TextTutorial = &label;
}

// The hand's parent marks where the row stroke is measured from; the switch positions follow.
void BuildHand(tp::Node& root, TutorialController& tutorial) {
  tp::Node& area = Place(root, "HandArea", FromTop(kHandOriginX, kHandOriginY), {0, 0});
  tp::Node& hand = area.AddChild("Hand");
  tp::RectTransform& r = hand.rect();
  r.anchorMin = r.anchorMax = {0.5f, 0.5f};
  r.pivot = kFingertip;
  r.sizeDelta = kHandSize;
  r.anchoredPosition = kRowStrokeStart;
  tutorial.Hand = &r;
  tutorial.IamgeHand = &Icon(hand, "pointing_hand.svg");
  hand.SetActive(false);
  const auto inArea = [](float x, float y) { return tp::Vec2{x - kHandOriginX, kHandOriginY - y}; };
  tutorial.V2HandMark = inArea(kPaintSideX, kSwitchY - kPressAbove);
  tutorial.V2handCross = inArea(kCrossSideX, kSwitchY - kPressAbove);
  tutorial.V2Row1Start = kRowStrokeStart;
}

// A card over the dimmed screen; a tap anywhere starts.
void BuildIntro(tp::Node& root, TutorialController& tutorial) {
  constexpr tp::Vec2 kCardSize{860, 880};
  tp::Node& intro = Stretch(root, "Intro");
  tutorial.CanvasGroupTutorial0 = &intro.Add<tp::OpacityGroup>();
  Panel(intro, palette::kDim);
  intro.Add<tp::Button>().AddListener("TutorialController.OnTapToStart", [t = &tutorial] { t->OnTapToStart(); });

  tp::Node& holder = Place(intro, "Card", {kScreenWidth / 2, kScreenHeight / 2}, kCardSize);
  tp::Node& card = CardWithShadow(holder);
  const auto text = [&card, kCardSize](const std::string& name, float fromTop, float height, const std::string& content,
                                       float font, tp::Color color, bool bold) {
    tp::Text& label = Label(Place(card, name, {kCardSize.x / 2, kCardSize.y - fromTop}, {760, height}), content, font, color);
    label.bold = bold;
    label.wrap = false;  // the texts break their own lines
  };
  Icon(Place(card, "Mascot", {kCardSize.x / 2, kCardSize.y - 220}, {300, 300}), "mascot.svg");
  text("Title", 440, 80, "Welcome to Tessaplot", 56, palette::kInk, true);
  text("Body", 590, 180, "Paint squares to uncover a picture:\nthe numbers beside the board\ntell you which ones.", 38,
       palette::kInkSoft, false);
  text("Start", 780, 80, "Tap to start", 46, palette::kAccent, true);
}

}  // namespace

void BuildTutorialOverlay(tp::Node& main, TutorialController& tutorial, Grid& grid) {
  tp::Node& root = Stretch(main, "TUTORIAL");
  tp::Canvas& canvas = root.Add<tp::Canvas>();
  canvas.sortingOrder = L::kCanvasOrder;
  canvas.SetEnabled(false);
  tutorial.MyCanvas = &canvas;

  // The rows still to come leave the board as empty as the screen around it.
  tp::Node& cover = root.AddChild("BoardCover");
  Panel(cover, palette::kPaper).raycastTarget = false;
  cover.SetActive(false);
  tutorial.BoardCover = &cover.rect();
  tutorial.boardCoverMargin = kBoardCoverMargin;

  BuildHints(root, tutorial);
  BuildArrows(root, tutorial);
  BuildDialog(root, tutorial);
  BuildHand(root, tutorial);
  BuildIntro(root, tutorial);
  // Above the intro too: a replay can be left before it starts.
  tutorial.Skip = &MakeButton(root, "Skip", FromTop(L::kSkipX, kSwitchY), {L::kSkipWidth, L::kSkipHeight},
                              SecondaryLook("Skip"), "TutorialController.OnSkipClicked",
                              [t = &tutorial] { t->OnSkipClicked(); });
  tutorial.Skip->node().SetActive(false);
  // The hints, the arrows and the hand follow the guided board wherever the screen's shape puts
  // it; the dialog stands between the board and the controls, the skip button on the controls'
  // row, the intro card in the middle.
  auto& fit = root.Add<TutorialFit>();
  fit.tutorial = &tutorial;
  fit.boardFrame = grid.GridRectTransform;
  fit.designedFrameTop = B::kFrameTop;
  for (const char* part : {"Hints", "Arrows"})
    if (tp::Node* group = root.Find(part)) {
      AnchorChildrenTo(*group, kTopCentre);
      fit.onBoard.push_back(&group->rect());
    }
  if (tp::Node* hand = root.Find("HandArea")) {
    AnchorTo(*hand, kTopCentre);
    fit.onBoard.push_back(&hand->rect());
  }
  for (const char* part : {"Dialog", "Intro/Card"})
    if (tp::Node* node = root.Find(part)) AnchorTo(*node, kCentre);
  AnchorTo(tutorial.Skip->node(), kBottomCentre);
  grid.offset = L::kLineEntry;
}

}  // namespace design
