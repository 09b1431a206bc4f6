#include "design/editor_design.h"

#include <string>

#include "design/anchoring.h"
#include "design/board_design.h"
#include "design/buttons.h"
#include "design/pack_selection_design.h"
#include "design/palette.h"
#include "design/safe_frame.h"
#include "design/widgets.h"
#include "editor_screen/editor_keyboard.h"
#include "editor_screen/maker_card.h"
#include "editor_screen/state_editor.h"
#include "platform/node.h"
#include "platform/ui.h"
#include "puzzle/grid.h"

namespace design {

namespace {

using L = EditorLayout;
constexpr float kScreenWidth = 1080;
constexpr float kScreenHeight = 1920;
constexpr int kScreenOrder = 10;  // as the other full screens
constexpr float kSquareButton = 124;
// Squares that differ between two solutions: a warm wash over the board.
constexpr tp::Color kDiffers = tp::Color::FromBytes(255, 152, 0, 150);

float FromTop(float y) { return kScreenHeight - y; }

constexpr float kButtonFont = 40;

tp::Button& Secondary(tp::Node& parent, const std::string& name, float x, float y, float width, const std::string& text,
                      const std::string& handler, std::function<void()> action) {
  ButtonLook look = SecondaryLook(text);
  look.fontSize = kButtonFont;
  return MakeButton(parent, name, {x, FromTop(y)}, {width, L::kButtonHeight}, look, handler, std::move(action));
}

tp::Button& IconButton(tp::Node& parent, const std::string& name, float x, float y, const std::string& icon,
                       const std::string& handler, std::function<void()> action) {
  return MakeButton(parent, name, {x, FromTop(y)}, {kSquareButton, kSquareButton}, IconLook(icon), handler,
                    std::move(action));
}

tp::Text& Line(tp::Node& parent, const std::string& name, float x, float y, float width, float font, tp::Color color) {
  return BoldLabel(Place(parent, name, {x, FromTop(y)}, {width, font * 1.4f}), "", font, color);
}

// Width and height, each with its value between a smaller and a larger step.
void BuildSizePicker(tp::Node& panel, StateEditor& s) {
  const float y = L::kSizeRowY;
  Line(panel, "WidthName", 115, y, 170, 40, palette::kInkSoft).text = "Width";
  Secondary(panel, "Narrower", 255, y, kSquareButton, "\xE2\x88\x92", "StateEditor.OnNarrowerClicked",
            [&s] { s.OnNarrowerClicked(); });
  s.widthText = &Line(panel, "Width", 355, y, 80, 48, palette::kInk);
  Secondary(panel, "Wider", 455, y, kSquareButton, "+", "StateEditor.OnWiderClicked", [&s] { s.OnWiderClicked(); });
  Line(panel, "HeightName", 640, y, 170, 40, palette::kInkSoft).text = "Height";
  Secondary(panel, "Shorter", 780, y, kSquareButton, "\xE2\x88\x92", "StateEditor.OnShorterClicked",
            [&s] { s.OnShorterClicked(); });
  s.heightText = &Line(panel, "Height", 880, y, 80, 48, palette::kInk);
  Secondary(panel, "Taller", 980, y, kSquareButton, "+", "StateEditor.OnTallerClicked", [&s] { s.OnTallerClicked(); });
}

// The way back is the top bar's back control.
void BuildTools(tp::Node& panel, StateEditor& s) {
  const float y = L::kToolsY;
  s.undoButton = &IconButton(panel, "Undo", 100, y, "undo.svg", "StateEditor.OnUndoClicked", [&s] { s.OnUndoClicked(); });
  tp::Button& redo = IconButton(panel, "Redo", 240, y, "undo.svg", "StateEditor.OnRedoClicked", [&s] { s.OnRedoClicked(); });
  if (tp::Image* icon = ButtonIcon(redo)) icon->node().rect().localScale = {-1, 1};  // undo's arrow, turned
  s.redoButton = &redo;
  tp::Button& pen = Secondary(panel, "Pen", 460, y, 260, "Paint", "StateEditor.OnPenClicked", [&s] { s.OnPenClicked(); });
  s.penText = ButtonLabel(pen);
  Secondary(panel, "Clear", 720, y, 220, "Clear", "StateEditor.OnClearClicked", [&s] { s.OnClearClicked(); });
  IconButton(panel, "Share", 960, y, "share.svg", "StateEditor.OnShareClicked", [&s] { s.OnShareClicked(); });
}

void BuildSharing(tp::Node& panel, StateEditor& s) {
  const float y = L::kShareY;
  ButtonLook save = PrimaryLook("Save");
  save.fontSize = kButtonFont;
  s.saveButton = &MakeButton(panel, "Save", {185, FromTop(y)}, {290, L::kButtonHeight}, save,
                             "StateEditor.OnSaveClicked", [&s] { s.OnSaveClicked(); });
  Secondary(panel, "CopyCode", 520, y, 330, "Copy code", "StateEditor.OnCopyCodeClicked", [&s] { s.OnCopyCodeClicked(); });
  Secondary(panel, "Import", 865, y, 310, "Import picture", "StateEditor.OnImportClicked", [&s] { s.OnImportClicked(); });
}

// The threshold of an imported picture (darker: more squares solid), and the saved puzzles.
void BuildMore(tp::Node& panel, StateEditor& s) {
  const float y = L::kMoreY;
  tp::Node& row = Stretch(panel, "Threshold");
  Secondary(row, "Lighter", 90, y, kSquareButton, "\xE2\x88\x92", "StateEditor.OnLighterClicked",
            [&s] { s.OnLighterClicked(); });
  s.thresholdText = &Line(row, "Value", 290, y, 250, 32, palette::kInk);
  Secondary(row, "Darker", 490, y, kSquareButton, "+", "StateEditor.OnDarkerClicked", [&s] { s.OnDarkerClicked(); });
  s.thresholdRow = &row;
  Secondary(panel, "NextSaved", 770, y, 260, "My puzzles", "StateEditor.OnNextSavedClicked",
            [&s] { s.OnNextSavedClicked(); });
  s.deleteButton = &Secondary(panel, "Delete", 975, y, 150, "Delete", "StateEditor.OnDeleteClicked",
                              [&s] { s.OnDeleteClicked(); });
  if (tp::Text* label = ButtonLabel(*s.deleteButton)) label->color = palette::kHeartRed;
}

// The size picker and the message keep to the top edge, the verdict and the controls to the
// bottom edge, all in the middle across, however tall or wide the screen; the board takes the room
// between them as the game's does.
void AnchorParts(tp::Node& area) {
  for (const auto& child : area.children()) {
    tp::Node* part = child.get();
    if (part->name == "BoardFrame") continue;
    if (part->name == "Threshold") {
      AnchorChildrenTo(*part, kBottomCentre);
      continue;
    }
    const bool upper = part->rect().anchoredPosition->y > kScreenHeight / 2;
    AnchorTo(*part, upper ? kTopCentre : kBottomCentre);
  }
}

// The keys' cursor: the game board's outline over one square.
void BuildKeyboardCursor(tp::Node& canvas, StateEditor& s) {
  auto& keys = canvas.Add<EditorKeyboard>();
  keys.editor = &s;
  keys.cursor = &BuildSquareCursor(*s.grid);
}

}  // namespace

StateEditor& BuildEditorScreen(tp::Node& main) {
  tp::Node& canvas = Stretch(main, StateEditor::kName);
  canvas.Add<tp::Canvas>().sortingOrder = kScreenOrder;
  Panel(canvas, palette::kPaper);
  auto& screen = canvas.Add<StateEditor>();
  tp::Node& panel = Stretch(canvas, "Panel");
  screen.moveablePanel = &panel.rect();
  // The board and the controls keep clear of a cut-out and a home indicator.
  tp::Node& area = BuildSafeFrame(panel);

  screen.grid = &BuildBoard(area);
  BuildSizePicker(area, screen);
  screen.message = &Line(area, "Message", kScreenWidth / 2, L::kMessageY, 1000, 32, palette::kInkSoft);
  screen.verdictLine = &Line(area, "Verdict", kScreenWidth / 2, L::kVerdictY, 1000, 40, palette::kInk);
  BuildTools(area, screen);
  BuildSharing(area, screen);
  BuildMore(area, screen);
  AnchorParts(area);
  BuildKeyboardCursor(canvas, screen);
  screen.verdictGood = palette::kSuccess;
  screen.verdictDeep = palette::kAccentDark;
  screen.verdictWarn = palette::kHeartRed;
  screen.differsColor = kDiffers;
  screen.messageColor = palette::kInkSoft;
  screen.errorColor = palette::kHeartRed;
  return screen;
}

MakerCard& BuildMakerCard(tp::Node& cards) {
  using P = PackSelectionLayout;
  const float w = P::kCardWidth, h = P::kCardHeight;
  tp::Node& node = Place(cards, "MakerCard", {w / 2, h / 2}, {w, h});
  // First among the packs, after the daily puzzle's card, which opens the grid.
  const tp::Node* daily = cards.Find("Daily");
  node.SetSiblingIndex(daily ? daily->siblingIndex() + 1 : 0);
  Card(node, palette::kCard).raycastTarget = false;
  auto& card = node.Add<MakerCard>();
  card.title = &BoldLabel(Place(node, "Title", {w / 2, h - 50}, {w - 40, 60}), "Make your own", 40, palette::kInk);
  MakeButton(node, "Create", {w / 2, h - 140}, {w - 60, 110}, PrimaryLook("Create"), "MakerCard.OnCreateClicked",
             [&card] { card.OnCreateClicked(); });
  MakeButton(node, "EnterCode", {w / 2, h - 260}, {w - 60, 110}, SecondaryLook("Enter code"),
             "MakerCard.OnEnterCodeClicked", [&card] { card.OnEnterCodeClicked(); });
  tp::Button& mine = MakeButton(node, "MyPuzzles", {w / 2, h - 380}, {w - 60, 110}, SecondaryLook("My puzzles"),
                                "MakerCard.OnMyPuzzlesClicked", [&card] { card.OnMyPuzzlesClicked(); });
  card.myPuzzlesButton = &mine.node();
  card.myPuzzlesLabel = ButtonLabel(mine);
  tp::Button& keep = MakeButton(node, "SaveShared", {w / 2, h - 380}, {w - 60, 110}, SecondaryLook("Save shared puzzle"),
                                "MakerCard.OnSaveSharedClicked", [&card] { card.OnSaveSharedClicked(); });
  card.saveSharedButton = &keep.node();
  card.message = &Label(Place(node, "Message", {w / 2, h - 50}, {w - 30, 84}), "", 26, palette::kInkSoft);
  card.messageColor = palette::kInkSoft;
  card.errorColor = palette::kHeartRed;
  mine.node().SetActive(false);
  keep.node().SetActive(false);
  return card;
}

}  // namespace design
