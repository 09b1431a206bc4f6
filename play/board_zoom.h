#pragma once
// Zoom and pan of the board. The board is laid out in its frame as ever; zoomed, its squares
// grow past the frame and only the frame's rectangle of them shows (clip areas), the column clues
// of the columns in view stand above the frame and the row clues of the rows in view beside it,
// their numbers growing with the squares as far as their bands allow. Touches land on the squares
// drawn under them because the board's own rectangle is the zoomed one.
//
// Two fingers pinch around their midpoint and pan, a two-finger double tap goes back to the whole
// board; in the window Ctrl + wheel and + / − zoom around the pointer or the keyboard cursor, the
// wheel scrolls (Shift: sideways) and 0 shows the whole board. A stroke or the keyboard cursor
// that reaches the frame's edge scrolls the view along. A new puzzle and the finished picture show
// the whole board.

#include <optional>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"
#include "puzzle/board_view.h"

namespace tp {
class ClipArea;
class RectTransform;
}  // namespace tp
class GameController;
class Grid;
class KeyboardPlay;

class BoardZoom : public tp::Component {
  TP_COMPONENT(BoardZoom)
 public:
  // The screen design's wiring.
  Grid* grid = nullptr;
  GameController* controller = nullptr;
  KeyboardPlay* keyboard = nullptr;
  tp::RectTransform* frame = nullptr;  // where the board is laid out: the view
  tp::RectTransform* columnClues = nullptr;
  tp::RectTransform* rowClues = nullptr;
  std::vector<tp::ClipArea*> clips;  // on only while zoomed, so the whole board draws as ever
  float clueGap = 0.0f;              // between the clues and the board
  // How the clue face sets numbers, per unit of font size: a column's line height with some room.
  float clueLineHeight = 1.4f;

  // One wheel notch or key press zooms by this factor; a wheel notch scrolls this many squares.
  float zoomStep = 1.25f;
  float wheelSquares = 1.0f;
  // A stroke this close to the frame's edge (design units) scrolls the view at this many squares
  // a second.
  float edgeMargin = 36.0f;
  float edgeSpeed = 8.0f;
  // Two two-finger taps this close together (real seconds) show the whole board.
  float doubleTapSeconds = 0.4f;

  const BoardView& View() const { return view_; }
  void ResetView();
  // Shows `view` again once the board was set up afresh for a puzzle of the same size, as the
  // editor does on every change.
  void KeepView(const BoardView& view);
  // `at` in canvas units (y up).
  void ZoomAround(tp::Vec2 at, float factor);
  // Moves the squares' picture by `by` canvas units (y up), as fingers drag it.
  void Pan(tp::Vec2 by);
  void Reveal(tp::Vec2i square);
  // The point moved into the view while zoomed (canvas units); unchanged at the whole board.
  tp::Vec2 ClampToView(tp::Vec2 at) const;
  // The centre of the part of a square that shows, canvas units; none when nothing of it shows.
  std::optional<tp::Vec2> VisibleCentre(tp::Vec2i square) const;

  void Awake() override;
  void Update() override;
  void RemapReferences(const tp::CloneMap& map) override;

 private:
  bool Ready() const;
  bool Playing() const;
  // Reads the frame's size and places board, clues and clips for the view.
  void Apply();
  void ScaleClues();
  float ClueScaleLimit() const;
  void SetClipsOn(bool on);
  // A canvas point (y up) as a point of the view: design units from its top-left corner, y down.
  tp::Vec2 ViewPoint(tp::Vec2 canvas) const;

  // board_zoom_input.cpp
  void ReadFingers();
  void ReadWheelAndKeys();
  void ScrollAtEdge();
  void FollowKeyboardCursor();

  BoardView view_;
  bool clipsOn_ = true;  // Awake turns them off
  float clueScale_ = 1.0f;
  double lastTwoFingerTap_ = -1e9;
  tp::Vec2i lastCursor_{-1, -1};
  tp::Vec2 pairLanded_{-1e9f, -1e9f};  // where the last two fingers landed
  bool pairOnBoard_ = false;
};
