#pragma once
// The board on the game screen: its squares laid out in a rectangle, one clue line per column and
// per row, group lines every five squares and the board's colours. It lives as long as the app and
// is set up for every puzzle; only a change of size rebuilds squares and clue lines and fits the
// frame to the puzzle's shape.
//
// The component sits on the board's own rectangle, the one that holds the squares: its pivot is
// its top-left corner, so local x grows to the right and rows lie at negative y. That rectangle
// lies inside the frame (GridRectTransform), whose size and position the layout sets.
//
// The board's work is split by responsibility: building and layout (grid_layout.cpp), the state
// map and auto-fill (grid_states.cpp), the solved-line wave and the result reveal
// (grid_animations.cpp).

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/routine.h"

namespace tp {
class AspectRatioKeeper;
class CanvasScaler;
class RectTransform;
}  // namespace tp
class Cell;
class CellBlock;
class PictureData;

class Grid : public tp::Component {
  TP_COMPONENT(Grid)
 public:
  // Where the board asks for the next screen (the level complete screen once the result shows).
  // Until the screen state machine takes this over, a request is written to the log.
  using ScreenRequest = std::function<void(const std::string& screen)>;
  static void SetScreenRequest(ScreenRequest request);
  static void RequestScreen(const std::string& screen);

  // The largest font of the clue numbers and the one used for very long clues.
  static constexpr std::array<float, 9> kFontSizes = {34, 34, 34, 28, 22, 18, 15, 13, 12};
  static constexpr float kSmallestFontSize = 10;

  // Columns (x) and rows (y) of the current puzzle.
  tp::Vec2i size{10, 10};
  // The size squares and clue lines were last generated for; (0, 0) before the first puzzle.
  tp::Vec2i genSize{0, 0};

  // Templates of the screen design, kept inactive: square, column clue line, row clue line.
  // Squares are created under the square template's parent, clue lines under their template's.
  Cell* cellTemplate = nullptr;
  CellBlock* colTemplate = nullptr;
  CellBlock* rowTemplate = nullptr;

  // Square (x, y) at index x + y × width.
  std::vector<Cell*> cells;
  // The width column clue lines (index x), then the height row clue lines (index width + y).
  std::vector<CellBlock*> columns;
  // Group lines: 0, 2, 4 vertical (after columns 5, 10, 15), 1, 3, 5 horizontal (below rows 5,
  // 10, 15).
  std::array<tp::RectTransform*, 6> dividers{};

  // Size of one square in the board's local units; (0, 0) until the board is generated.
  tp::Vec2 _cellSize{0, 0};

  // Colours of the screen design.
  tp::Color solidColor;  // painted fill
  tp::Color crossColor;  // cross
  tp::Color errorColor;  // mistake flash
  tp::Color IncompleteBackgroundColor;
  tp::Color CompleteBackgroundColor;
  tp::Color IncompleteTextColor;
  tp::Color CompleteTextColor;

  // How the screen design draws clue numbers: the width of one digit per unit of font size (the
  // clue face gives every digit the same width), and the room a column's number keeps clear of
  // each neighbour's. Where the font table's size would make neighbouring column numbers touch
  // and read as one, every clue takes the largest size that keeps that room. A digit width of 0
  // leaves the table alone.
  float clueDigitWidth = 0.0f;
  float clueNumberGap = 0.0f;

  // Optional: keeps the board's own rectangle at width ÷ height.
  tp::AspectRatioKeeper* ratioFit = nullptr;
  // The board frame, placed by the layout, and the backdrop behind the board.
  tp::RectTransform* GridRectTransform = nullptr;
  tp::RectTransform* BackGroundRectTranform = nullptr;
  // The frame's position and size as designed, recorded once.
  tp::Vec2 gridOriginalAnchorPos{0, 0};
  tp::Vec2 GridOriginalDeltaSize{0, 0};
  // Room beyond the designed frame's: how much taller the screen is than the design (negative:
  // shorter). A board taller than wide may grow into it; what it leaves over is shared above and
  // below the board. Set by the screen's layout.
  float extraHeight = 0.0f;
  // Fits the frame of the board shown again, after the room around it changed.
  void Refit();
  // The canvas scaler above the board, found on first use.
  tp::CanvasScaler* _canvasScl = nullptr;

  // The attempt plays classic mode: the squares accept every change and report no mistakes.
  bool HeartlessMode = false;

  // Used by the tutorial steps only.
  int32_t count = 0;
  float offset = 0.5f;

  // How much taller than designed the frame of the current puzzle is, as a move downwards: 0, or
  // negative for boards more than 1.15 times as tall as wide. The game screen moves the controls
  // below the board by it.
  float Offset = 0.0f;
  std::vector<std::function<void(float offset)>> onResizeGrid;
  // Called as a puzzle is set up, before anything is built: the view goes back to the whole board.
  std::vector<std::function<void()>> onSetup;
  // The clue numbers' size for the whole board, as the font table chose it.
  float clueFontSize = 0.0f;

  // Lookups; no bounds checks beyond the arrays' own.
  Cell* GetCell(int32_t x, int32_t y) const { return cells.at(static_cast<size_t>(x + y * size.x)); }
  CellBlock* GetCol(int32_t x) const { return columns.at(static_cast<size_t>(x)); }
  CellBlock* GetRow(int32_t y) const { return columns.at(static_cast<size_t>(size.x + y)); }
  const std::vector<Cell*>& Cells() const { return cells; }
  const std::vector<CellBlock*>& Columns() const { return columns; }

  tp::Color currColorDot() const { return solidColor; }
  tp::Color currColorCross() const { return crossColor; }
  tp::Color currColorError() const { return errorColor; }

  // Width of one square in the board's local units.
  float CellWidth() const;

  // Square under a point of the board's local space; points off the board give coordinates
  // outside 0..width−1 / 0..height−1.
  tp::Vec2i GetCoordByPos(tp::Vec2 pos) const;
  // Centre of a square in the board's local space.
  tp::Vec2 GetPosByCoord(tp::Vec2i coord) const;
  bool HasCell(tp::Vec2i p) const;

  // --- Building and layout ---
  // Sets the board up for a puzzle; rebuilds squares and clue lines only on a change of size.
  void SetupForData(const PictureData& pic);
  void RegenerateGrid();
  void PrepareArrays();
  void UpdateDivider();
  // The table's size for the index, or a smaller one where column numbers would touch.
  void UpdateCellBlockFontSize(int32_t fontSizeIndex);
  static float FontSizeForIndex(int32_t fontSizeIndex);
  // The largest whole font size at which every column's widest number keeps clueNumberGap from
  // its neighbours; unlimited without a digit width, a size or clues.
  float LargestClearColumnFont() const;
  // Rounds the board's own rectangle up to whole screen pixels per square.
  void AlignPixelsToScreen();
  void OnRectTransformDimensionsChange() override;

  // --- State map and auto-fill ---
  // Applies a board state map (one status letter per square, rows from the top) silently.
  void SetupStatesMap(const std::string& map);
  // Evaluates every line and crosses the remaining empty squares of the complete ones.
  void CheckAndAutoFill();
  void AutoFillCol(int32_t x);
  void AutoFillRow(int32_t y);
  // "Auto fill" goes to the log once a level, not once a square.
  bool autoFillLogged = false;
  void NoteAutoFill();
  // Passes a pen change to every square (true: the paint pen).
  void OnModeChange(bool value);

  // --- The guided first puzzle (grid_tutorial.cpp) ---
  // Hides every clue line and hangs each row's squares under its row line, then starts the
  // tutorial over.
  void TutorialStep0();
  // Bring rows 0 … 4 in, dropping from `offset` above; the second also paints row 1's leftmost
  // square as a player would, the fifth then brings the columns in.
  void TutorialStep1();
  void TutorialStep2();
  void TutorialStep3();
  void TutorialStep4();
  void TutorialStep5();
  // The column lines rise in from `offset` below.
  void Tutorial6n1();
  // Every clue line shows again.
  void OnSkipTutorial();
  // Puts every square back under the square container, after the tutorial hung them under rows.
  void ResetParentOfCell();

  // --- Animations ---
  // The wave along a line just completed by painting, from position `from` along it.
  void AnimateColumnSolved(CellBlock& col, int32_t from);
  // The finished board turns into the result picture, in rings around `fromCoord`; asks for the
  // level complete screen after one second of real time. Always true.
  bool AnimateShowResult(const PictureData& pic, tp::Vec2i fromCoord);
  // Moves a rectangle's bottom edge to `bottomTo` in `duration` real seconds, one step a frame.
  tp::Routine IBottomTo(tp::RectTransform* rect, float bottomTo, float duration);

  void Awake() override;
  void RemapReferences(const tp::CloneMap& map) override;

 private:
  void RecordDesign();
  void FitFrame();
  void CreateSquares();
  void CreateClueLines();
  CellBlock* SpawnLine(CellBlock& templ);
  void ReleaseLine(CellBlock& line);
  bool IsGeneratedForSize() const;


  bool designRecorded_ = false;
};
