#pragma once
// Which part of the board shows: the zoom (1 = the whole board) and the first column and row in
// view, in squares (fractions while a pinch or a pan is between squares). The view never leaves
// the board; the deepest zoom makes a square about `kLargestSquare` design units wide, so that a
// finger covers one square on a phone. Pure arithmetic: the board zoom applies it to the screen.

#include <cstdint>

#include "platform/geometry.h"

struct BoardView {
  // Side of a square at the deepest zoom, in design units.
  static constexpr float kLargestSquare = 96.0f;

  tp::Vec2i squares{1, 1};  // the board's columns and rows
  tp::Vec2 area{1, 1};      // the rectangle the board is laid out in, design units
  float zoom = 1.0f;
  tp::Vec2 first{0, 0};  // column and row at the view's top-left corner, in squares

  // The deepest zoom for the board's size and area; 1 when squares are large already.
  float MaxZoom() const;
  // How many squares the view spans across and down (fractions included).
  tp::Vec2 Span() const;
  // Side of a square at the current zoom, design units.
  tp::Vec2 SquareSize() const;
  bool Zoomed() const { return zoom > 1.0f; }

  // Back to the whole board.
  void Reset();
  // Zoom by `factor` keeping the square under `at` where it is; `at` is a point of the view in
  // design units from its top-left corner, y down.
  void ZoomAround(tp::Vec2 at, float factor);
  // Move the board's picture with the fingers by (dx, dy) design units, y down.
  void Pan(tp::Vec2 by);
  // Keep zoom and position inside the board.
  void Clamp();
  // Scroll just enough that the square is whole in view (nothing when it already is).
  void Reveal(tp::Vec2i square);

  // The squares of which some part shows: first column / row and how many.
  tp::Vec2i FirstVisible() const;
  tp::Vec2i VisibleCount() const;
  bool IsVisible(tp::Vec2i square) const;
};
