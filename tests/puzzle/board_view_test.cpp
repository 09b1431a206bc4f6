#include "puzzle/board_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A 20 × 20 board laid out in 800 × 800 units: 40-unit squares at the whole board, so the
// deepest zoom is 96 ÷ 40 = 2.4.
BoardView Board20() {
  BoardView view;
  view.squares = {20, 20};
  view.area = {800, 800};
  return view;
}

TEST(BoardViewTest, DeepestZoomMakesASquareAbout96Units) {
  struct Case {
    tp::Vec2i squares;
    tp::Vec2 area;
    float maxZoom;
  };
  const std::vector<Case> cases = {
      {{20, 20}, {800, 800}, 2.4f},
      {{15, 15}, {840, 840}, 96.0f / 56.0f},
      {{5, 5}, {800, 800}, 1.0f},       // squares are larger than that already
      {{20, 10}, {800, 400}, 2.4f},     // a wide board: the narrower side decides
      {{10, 20}, {400, 900}, 96.0f / 40.0f},
  };
  for (const Case& c : cases) {
    BoardView view;
    view.squares = c.squares;
    view.area = c.area;
    EXPECT_FLOAT_EQ(view.MaxZoom(), c.maxZoom) << c.squares.x << "x" << c.squares.y;
  }
}

TEST(BoardViewTest, ZoomKeepsTheSquareUnderThePointAndStaysOnTheBoard) {
  struct Case {
    std::string name;
    tp::Vec2 at;
    float factor;
    float zoom;
    tp::Vec2 first;
  };
  const std::vector<Case> cases = {
      {"around the centre", {400, 400}, 2.0f, 2.0f, {5, 5}},
      {"around the top-left corner", {0, 0}, 2.0f, 2.0f, {0, 0}},
      {"around the bottom-right corner", {800, 800}, 2.0f, 2.0f, {10, 10}},
      {"beyond the deepest zoom", {400, 400}, 10.0f, 2.4f, {10.0f - 10.0f / 2.4f, 10.0f - 10.0f / 2.4f}},
      {"out beyond the whole board", {400, 400}, 0.25f, 1.0f, {0, 0}},
  };
  for (const Case& c : cases) {
    BoardView view = Board20();
    view.ZoomAround(c.at, c.factor);
    EXPECT_FLOAT_EQ(view.zoom, c.zoom) << c.name;
    EXPECT_NEAR(view.first.x, c.first.x, 1e-4) << c.name;
    EXPECT_NEAR(view.first.y, c.first.y, 1e-4) << c.name;
  }
}

TEST(BoardViewTest, PanMovesThePictureWithTheFingersAndStopsAtTheEdges) {
  struct Case {
    std::string name;
    tp::Vec2 by;
    tp::Vec2 first;
  };
  // At zoom 2 a square is 80 units and the view spans 10 squares, starting at (5, 5).
  const std::vector<Case> cases = {
      {"fingers left: later columns come", {-160, 0}, {7, 5}},
      {"fingers down: earlier rows come", {0, 80}, {5, 4}},
      {"far past the top-left corner", {4000, 4000}, {0, 0}},
      {"far past the bottom-right corner", {-4000, -4000}, {10, 10}},
  };
  for (const Case& c : cases) {
    BoardView view = Board20();
    view.ZoomAround({400, 400}, 2.0f);
    view.Pan(c.by);
    EXPECT_NEAR(view.first.x, c.first.x, 1e-4) << c.name;
    EXPECT_NEAR(view.first.y, c.first.y, 1e-4) << c.name;
  }
}

TEST(BoardViewTest, VisibleSquaresCountPartlyShownOnes) {
  struct Case {
    tp::Vec2 first;
    tp::Vec2i start;
    tp::Vec2i count;
  };
  // Zoom 2: the view spans exactly 10 squares.
  const std::vector<Case> cases = {
      {{0, 0}, {0, 0}, {10, 10}},
      {{5.5f, 2.0f}, {5, 2}, {11, 10}},
      {{10, 10}, {10, 10}, {10, 10}},
  };
  for (const Case& c : cases) {
    BoardView view = Board20();
    view.zoom = 2.0f;
    view.first = c.first;
    EXPECT_EQ(view.FirstVisible().x, c.start.x);
    EXPECT_EQ(view.FirstVisible().y, c.start.y);
    EXPECT_EQ(view.VisibleCount().x, c.count.x);
    EXPECT_EQ(view.VisibleCount().y, c.count.y);
  }
  BoardView whole = Board20();
  EXPECT_EQ(whole.VisibleCount().x, 20);
  EXPECT_TRUE(whole.IsVisible({19, 19}));
}

TEST(BoardViewTest, RevealScrollsJustEnoughForTheSquare) {
  BoardView view = Board20();
  view.zoom = 2.0f;
  view.first = {5, 5};
  view.Reveal({7, 7});  // in view already
  EXPECT_FLOAT_EQ(view.first.x, 5.0f);
  view.Reveal({15, 2});
  EXPECT_FLOAT_EQ(view.first.x, 6.0f);
  EXPECT_FLOAT_EQ(view.first.y, 2.0f);
  view.Reset();
  EXPECT_FLOAT_EQ(view.zoom, 1.0f);
  EXPECT_FALSE(view.Zoomed());
}

}  // namespace
