#pragma once
// A small board built the way the screen design wires one: a square template with its four
// images, copied into every slot, and one clue line per column and per row. The play and tutorial
// controllers are there too, so the squares read the pen and the tutorial step from them.

#include <string>
#include <string_view>
#include <vector>

#include "platform/node.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "play/game_controller.h"
#include "puzzle/cell.h"
#include "puzzle/cell_block.h"
#include "puzzle/grid.h"
#include "tutorial/tutorial_controller.h"

namespace tessaplot_test {

// Distinct colours, so that a test can tell which one an image shows.
inline constexpr tp::Color kSolid{0.1f, 0.2f, 0.3f, 1.0f};
inline constexpr tp::Color kCross{0.4f, 0.1f, 0.1f, 1.0f};
inline constexpr tp::Color kError{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr tp::Color kIncompleteBackground{0.9f, 0.9f, 0.9f, 1.0f};
inline constexpr tp::Color kCompleteBackground{0.5f, 0.6f, 0.7f, 1.0f};
inline constexpr tp::Color kIncompleteText{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr tp::Color kCompleteText{1.0f, 0.5f, 0.0f, 1.0f};  // FF8000FF
inline constexpr tp::Color kCrossHint{0.7f, 0.8f, 0.9f, 1.0f};

// Runs `frames` frames of 1/60 s through the tween manager.
inline void RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) tp::Tweens::Update(1.0f / 60.0f, 1.0f / 60.0f);
}

class TestBoard {
 public:
  // `solid` holds one row string a row from the top: '#' solid, anything else empty.
  explicit TestBoard(const std::vector<std::string>& solid) {
    const int width = static_cast<int>(solid.at(0).size());
    const int height = static_cast<int>(solid.size());

    tp::Node& managers = scene.root().AddChild("Managers");
    controller = &managers.Add<GameController>();
    tutorial = &managers.Add<TutorialController>();
    managers_ = &managers;

    tp::Node& boardNode = scene.root().AddChild("Board");
    boardNode.rect().sizeDelta = {100.0f * width, 100.0f * height};
    grid = &boardNode.Add<Grid>();
    grid->size = {width, height};
    grid->solidColor = kSolid;
    grid->crossColor = kCross;
    grid->errorColor = kError;
    grid->IncompleteBackgroundColor = kIncompleteBackground;
    grid->CompleteBackgroundColor = kCompleteBackground;
    grid->IncompleteTextColor = kIncompleteText;
    grid->CompleteTextColor = kCompleteText;

    tp::Node& squares = boardNode.AddChild("Squares");
    squares.rect().StretchToParent();
    tp::Node& templ = MakeSquareTemplate(squares);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        tp::Node& copy = templ.Instantiate(&squares);
        copy.name = "Cell " + std::to_string(x) + "x" + std::to_string(y);
        copy.rect().anchorMin = {float(x) / width, 1.0f - float(y + 1) / height};
        copy.rect().anchorMax = {float(x + 1) / width, 1.0f - float(y) / height};
        Cell& cell = *copy.Get<Cell>();
        cell.coord = {x, y};
        grid->cells.push_back(&cell);
      }
    }
    templ.SetActive(false);

    for (int x = 0; x < width; ++x) grid->columns.push_back(&MakeLine(boardNode, CellBlock::Direction::Column, x));
    for (int y = 0; y < height; ++y) grid->columns.push_back(&MakeLine(boardNode, CellBlock::Direction::Row, y));

    scene.Start();
    for (int i = 0; i < width * height; ++i)
      grid->cells[static_cast<size_t>(i)]->Setup(solid[static_cast<size_t>(i / width)][static_cast<size_t>(i % width)] == '#');
    for (CellBlock* line : grid->columns) line->Setup();
  }

  ~TestBoard() {
    tp::Tweens::KillAll();
    managers_->DestroyImmediate();  // the controllers forget themselves
  }

  Cell& cell(int x, int y) { return *grid->GetCell(x, y); }
  CellBlock& col(int x) { return *grid->GetCol(x); }
  CellBlock& row(int y) { return *grid->GetRow(y); }

  // Sets the squares of a line from status letters, without events or drawing.
  void SetLetters(CellBlock& line, std::string_view letters) {
    for (int i = 0; i < static_cast<int>(letters.size()); ++i)
      line[i]->status = *StatusFromLetter(letters[static_cast<size_t>(i)]);
  }

  tp::Scene scene;
  Grid* grid = nullptr;
  GameController* controller = nullptr;
  TutorialController* tutorial = nullptr;

 private:
  tp::Node& MakeSquareTemplate(tp::Node& parent) {
    tp::Node& node = parent.AddChild("Cell");
    Cell& cell = node.Add<Cell>();
    cell.CrossHint = kCrossHint;
    cell.Mark = &node.AddChild("Mark").Add<tp::Image>();
    cell.Mark->rect().StretchToParent();
    cell.Cross = &node.AddChild("Cross").Add<tp::Image>();
    cell.Check = &node.AddChild("Check").Add<tp::Image>();
    cell.Highlight = &node.AddChild("Highlight").Add<tp::Image>();
    auto sprite = std::make_shared<tp::Sprite>();
    sprite->name = "square";
    cell.Mark->sprite = sprite;
    return node;
  }

  CellBlock& MakeLine(tp::Node& parent, CellBlock::Direction dir, int coord) {
    tp::Node& node = parent.AddChild(dir == CellBlock::Direction::Column ? "Column" : "Row");
    CellBlock& line = node.Add<CellBlock>();
    line.grid = grid;
    line.dir = dir;
    line.coord = coord;
    line.background = &node.Add<tp::Image>();
    line.text_mp = &node.AddChild("Text").Add<tp::Text>();
    return line;
  }

  tp::Node* managers_ = nullptr;
};

}  // namespace tessaplot_test
