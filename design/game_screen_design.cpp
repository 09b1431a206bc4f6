#include "design/game_screen_design.h"

#include <string>

#include "design/anchoring.h"
#include "design/board_design.h"
#include "design/buttons.h"
#include "design/palette.h"
#include "design/widgets.h"
#include "platform/input.h"
#include "platform/node.h"
#include "platform/ui.h"
#include "play/game_controller.h"
#include "play/gbutton_pen_mode.h"
#include "play/keyboard_play.h"
#include "play/state_game.h"
#include "presentation/ui_shifter.h"
#include "puzzle/grid.h"

namespace design {

namespace {

using L = GameScreenLayout;
constexpr float kScreenHeight = 1920;
constexpr float kScreenWidth = 1080;
constexpr float kHeartSize = 86;
constexpr float kHeartSpacing = 100;
constexpr float kBadgeWidth = 170;
constexpr float kBadgeHeight = 64;
constexpr float kBadgeLeft = 40;
constexpr float kShadowDrop = 8;
// The lit hint button: the ring's width around the face and the face's tint inside it.
constexpr float kHintRing = 7;
constexpr tp::Color kHintLitFace = tp::Color::FromBytes(212, 227, 253);

// A point given from the top of the screen, in a parent that covers the screen.
tp::Vec2 FromTop(float x, float y) { return {x, kScreenHeight - y}; }

// The same for the top rows that the cut-out shifter moves down at start: placed higher by the
// shift of a screen without a cut-out, so that there they end on their row.
tp::Vec2 FromTopBeforeShift(float x, float y) { return FromTop(x, y - UIShifter::kPlainShift); }

tp::Node& CenteredIcon(tp::Node& parent, const std::string& name, const std::string& file, float side, tp::Vec2 at,
                       tp::Color color = tp::Color::White()) {
  tp::Node& node = Place(parent, name, at, {side, side});
  Icon(node, file, color);
  return node;
}

// A white card with a faint shadow below it; returns the face, which the press feedback moves.
tp::Node& CardWithShadow(tp::Node& node, tp::Color face) {
  tp::Node& shadow = Stretch(node, "Shadow");
  shadow.rect().anchoredPosition = {0, -kShadowDrop};
  Card(shadow, palette::kShadow).raycastTarget = false;
  tp::Node& faceNode = Stretch(node, "Face");
  Card(faceNode, face);
  return faceNode;
}

tp::Button& IconButton(tp::Node& parent, const std::string& name, tp::Vec2 at, const std::string& icon,
                       const std::string& handler, std::function<void()> action) {
  return MakeButton(parent, name, at, {L::kControlSize, L::kControlSize}, IconLook(icon), handler, std::move(action));
}

void BuildTitle(tp::Node& screen, StateGame& state) {
  tp::Node& title = Place(screen, "LevelInfo", FromTopBeforeShift(kScreenWidth / 2, L::kTitleY), {960, 72});
  tp::Text& text = Label(title, "", 46, palette::kInk);
  text.bold = true;
  text.wrap = false;
  state.LevelInfo = &text;

  // The badge slides in from the left edge of the screen: its holder spans the screen's width.
  tp::Node& holder = Place(screen, "SizeHolder", FromTopBeforeShift(kScreenWidth / 2, L::kStatusY), {kScreenWidth, kBadgeHeight});
  tp::Node& badge = holder.AddChild("SizeInfo");
  tp::RectTransform& r = badge.rect();
  r.anchorMin = r.anchorMax = {0, 1};
  r.pivot = {0, 1};
  r.anchoredPosition = {kBadgeLeft, 0};
  r.sizeDelta = {kBadgeWidth, kBadgeHeight};
  Card(badge, palette::kAccent).raycastTarget = false;
  tp::Text& size = Label(Stretch(badge, "Size"), "", 34, palette::kCard);
  size.bold = true;
  state.Size = &size;
  state.SizeInfo = &r;
  state.SizeHolder = &holder;
}

void BuildHearts(tp::Node& screen, StateGame& state) {
  tp::Node& group = Place(screen, "HeartMode", FromTopBeforeShift(kScreenWidth / 2, L::kStatusY), {3 * kHeartSpacing, kHeartSize});
  state.HeartMode = &group.Add<tp::OpacityGroup>();
  for (int i = 0; i < 3; ++i) {
    const auto slot = static_cast<size_t>(i);
    tp::Node& holder = Place(group, "Heart " + std::to_string(i),
                             {kHeartSpacing * (static_cast<float>(i) + 0.5f), kHeartSize / 2}, {kHeartSize, kHeartSize});
    state.HeartParents[slot] = &holder.rect();
    state.HeartBackgrounds[slot] = &Icon(Stretch(holder, "Empty"), "heart_empty.svg");
    state.Hearts[slot] = &Icon(Stretch(holder, "Full"), "heart_full.svg");
  }
}

void BuildCounter(tp::Node& screen, StateGame& state) {
  tp::Node& group = Place(screen, "ClassicMode", FromTopBeforeShift(kScreenWidth / 2, L::kStatusY), {320, kHeartSize});
  state.ClassicMode = &group.Add<tp::OpacityGroup>();
  tp::Text& counter = Label(Stretch(group, "DotsCounter"), "", 50, palette::kInk);
  counter.bold = true;
  counter.family = tp::FontFamily::Legible;
  counter.wrap = false;
  state.DotsCounter = &counter;
}

// The pen switch: a rounded track with both pens, and a knob that carries the chosen one. It
// reacts on press; its button only names the action for the harness and gates the press.
void BuildPenSwitch(tp::Node& panel, StateGame& state) {
  const float height = L::kControlSize;
  tp::Node& node = Place(panel, "PenMode", {L::kSwitchWidth / 2, height / 2}, {L::kSwitchWidth, height});
  auto& press = node.Add<GbuttonPenMode>();
  node.Add<tp::Button>().AddListener("StateGame.OnPenModeClicked", nullptr);
  press.Callback.push_back([&state] { state.OnPenModeClicked(); });

  tp::Node& face = CardWithShadow(node, palette::kTrack);
  press.graphic = &face.rect();
  const float centre = L::kSwitchWidth / 2;
  const float iconSide = height * 0.42f;
  CenteredIcon(face, "PaintPen", "pen_paint.svg", iconSide, {centre - L::kKnobTravel, height / 2}, palette::kInkSoft);
  CenteredIcon(face, "CrossPen", "pen_cross.svg", iconSide, {centre + L::kKnobTravel, height / 2}, palette::kInkSoft);

  tp::Node& knob = face.AddChild("Knob");
  tp::RectTransform& k = knob.rect();
  k.anchorMin = k.anchorMax = k.pivot = {0.5f, 0.5f};
  k.sizeDelta = {L::kKnobSize, L::kKnobSize};
  k.anchoredPosition = {-L::kKnobTravel, 0};
  Icon(knob, "circle.svg", palette::kCard);
  const tp::Vec2 knobCentre{L::kKnobSize / 2, L::kKnobSize / 2};
  state.mark = &Icon(Place(knob, "Mark", knobCentre, {height * 0.56f, height * 0.56f}), "pen_paint.svg");
  state.cross = &Icon(Place(knob, "Cross", knobCentre, {height * 0.56f, height * 0.56f}), "pen_cross.svg");
  state.cross->color.a = 0.0f;
  state.switchPoint = &k;
  state.switchPointOffset = -L::kKnobTravel;
}

// While hint mode is on the hint button is lit: an accent ring around its face and an accent
// tint over it, so the player sees that the next touch reveals a square.
void BuildHintLit(tp::Button& hint, StateGame& state) {
  tp::Node& face = ButtonFace(hint);
  tp::Node& lit = Stretch(face, "Lit");
  lit.SetSiblingIndex(0);  // under the icon and the price
  tp::Node& ring = Stretch(lit, "Ring");
  ring.rect().SetOffsetMin({-kHintRing, -kHintRing});
  ring.rect().SetOffsetMax({kHintRing, kHintRing});
  Card(ring, palette::kAccent).raycastTarget = false;
  Card(Stretch(lit, "Tint"), kHintLitFace).raycastTarget = false;
  lit.SetActive(false);
  state.HintLit = &lit;
}

void BuildControls(tp::Node& screen, StateGame& state) {
  tp::Node& panel = screen.AddChild("Panel");
  tp::RectTransform& p = panel.rect();
  p.anchorMin = {0, 0};
  p.anchorMax = {1, 0};
  p.pivot = {0.5f, 0};
  p.anchoredPosition = {0, 0};
  p.sizeDelta = {0, kScreenHeight};
  state.Panel = &p;
  const float y = kScreenHeight - L::kControlsY;

  tp::Node& undoRow = Place(panel, "UndoHolder", {L::kUndoX, y}, {L::kControlSize, L::kControlSize});
  state.Undo = &IconButton(undoRow, "Undo", {L::kControlSize / 2, L::kControlSize / 2}, "undo.svg",
                           "GameController.OnClickUndo", [] {
                             if (auto* controller = GameController::instance()) controller->OnClickUndo();
                           });

  tp::Node& switchRow = Place(panel, "SwitchHolder", {kScreenWidth / 2, y}, {L::kSwitchWidth, L::kControlSize});
  BuildPenSwitch(switchRow, state);

  tp::Node& hintRow = Place(panel, "HintHolder", {L::kHintX, y}, {L::kControlSize, L::kControlSize});
  tp::Button& hint = IconButton(hintRow, "Hint", {L::kControlSize / 2, L::kControlSize / 2}, "hint.svg",
                                "GameController.ToggleHint", [] {
                                  if (auto* controller = GameController::instance()) controller->ToggleHint();
                                });
  state.Hint = &hint;
  BuildHintLit(hint, state);
  // The price sits on the button's upper right corner, clear of the screen's edge below, and
  // sinks with the face.
  tp::Node& price = Place(ButtonFace(hint), "Price", {L::kControlSize - 10, L::kControlSize - 4}, {110, 48});
  Card(price, palette::kCoinGold).raycastTarget = false;
  tp::Text& priceText = Label(Stretch(price, "Text"), "", 30, palette::kInk);
  priceText.bold = true;
  state.HintPrice = &priceText;

  // The controls keep to the bottom edge and the middle of the screen, however tall or wide.
  AnchorChildrenTo(panel, kBottomCentre);
  state.RtUINeedShift = {&undoRow.rect(), &switchRow.rect(), &hintRow.rect()};
}

// The keyboard's cursor: an outline over one square, above the squares and the group lines.
void BuildKeyboardCursor(tp::Node& screen, Grid& grid) {
  auto& keys = screen.Add<KeyboardPlay>();
  keys.grid = &grid;
  keys.cursor = &BuildSquareCursor(grid);
}

}  // namespace

void BuildGameControls(tp::Node& screen, StateGame& state, Grid& grid) {
  // The top rows and the controls go with the board, clear of a cut-out and a home indicator.
  tp::Node* safe = screen.Find("Safe");
  tp::Node& area = safe ? *safe : screen;
  BuildTitle(area, state);
  BuildHearts(area, state);
  BuildCounter(area, state);
  // The title and the status row keep to the top edge and the middle of the screen.
  for (tp::Node* top : {&state.LevelInfo->node(), state.SizeHolder, &state.HeartMode->node(),
                        &state.ClassicMode->node()})
    AnchorTo(*top, kTopCentre);
  BuildControls(area, state);
  // The title and the status row sit at the top, where a phone's cut-out would cover them.
  screen.Add<UIShifter>().uiNeedShift = {&state.LevelInfo->rect(), &state.SizeHolder->rect(),
                                         &state.HeartMode->rect(), &state.ClassicMode->rect()};
  grid.onResizeGrid.push_back([&state](float offset) { state.OnResizeGrid(offset); });
  BuildKeyboardCursor(screen, grid);
}

tp::ParticleEffect& BuildConfetti(tp::Node& screen) {
  tp::Node& node = Stretch(screen, "ConfettiRain");
  auto& confetti = node.Add<tp::ParticleEffect>();
  confetti.count = 140;
  confetti.duration = 3.0f;
  node.SetActive(false);
  return confetti;
}

}  // namespace design
