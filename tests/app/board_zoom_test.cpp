// Zoom and pan of the board through the harness: two-finger pinches and pans go through the same
// finger input as a touch screen's, the snapshot's view follows, taps land on the zoomed squares
// drawn under them, squares out of view cannot be aimed at, and a new puzzle shows whole.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/harness_hooks.h"
#include "platform/input.h"
#include "play/board_zoom.h"
#include "play/game_controller.h"
#include "puzzle/grid.h"
#include "tests/support/game_fixture.h"

namespace tp::testing {
namespace {

namespace fs = std::filesystem;

// A puzzle picture of `side` × `side` squares, every one solid: any square may be painted.
fs::path WriteSolidPuzzle(const fs::path& folder, int side) {
  const fs::path file = folder / ("solid" + std::to_string(side) + ".png");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 255));
  IMG_SavePNG(surface, file.c_str());
  SDL_FreeSurface(surface);
  return file;
}

class BoardZoomHarness : public GameFixture {
 protected:
  void ShowSolid(int side) {
    fs::create_directories(dataDir);
    Script("puzzle " + WriteSolidPuzzle(dataDir, side).string() + "\nframes 2");
  }
  nlohmann::json Board() { return runner->Snapshot()["board"]; }
  // Runs a line that must fail; returns what it said.
  std::string Failing(const std::string& line) {
    std::string error;
    auto commands = ParseScript(line, "test", error);
    EXPECT_TRUE(commands) << error;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(runner->Run(*commands, "test"), 1) << line;
    return ::testing::internal::GetCapturedStderr();
  }
};

TEST_F(BoardZoomHarness, PinchZoomsAroundTheFingersAndTakesNoStroke) {
  Launch();
  ShowSolid(20);
  EXPECT_EQ(Board()["view"], nlohmann::json::parse(R"({"zoom":1,"column":0,"row":0,"columns":20,"rows":20})"));
  const nlohmann::json whole = Board()["frame"];
  const float centreX = whole["x"].get<float>() + whole["width"].get<float>() / 2;
  const float centreY = whole["y"].get<float>() + whole["height"].get<float>() / 2;

  Script("pinch " + std::to_string(centreX) + " " + std::to_string(centreY) + " 2");
  nlohmann::json board = Board();
  EXPECT_EQ(board["view"], nlohmann::json::parse(R"({"zoom":2,"column":5,"row":5,"columns":10,"rows":10})"));
  EXPECT_EQ(board["cells"], std::string(400, '?')) << "two fingers never paint";
  EXPECT_EQ(board["stroke"], 0);
  // The squares' area grows about the fingers' midpoint.
  EXPECT_NEAR(board["frame"]["width"].get<float>(), 2 * whole["width"].get<float>(), 1.0f);
  EXPECT_NEAR(board["frame"]["x"].get<float>() + board["frame"]["width"].get<float>() / 2, centreX, 1.0f);

  // A tap lands on the zoomed square drawn under it.
  Script("tapcell 7 6");
  EXPECT_EQ(Board()["cells"].get<std::string>()[6 * 20 + 7], 'O');

  // Pinching out beyond the whole board stops there; deeper than a 96-unit square stops there.
  Script("pinch 540 900 0.1");
  EXPECT_EQ(Board()["view"]["zoom"], 1);
  Script("pinch 540 900 10");
  const float squareSide = Board()["frame"]["width"].get<float>() / 20;
  EXPECT_NEAR(squareSide, 96.0f, 0.5f);
}

TEST_F(BoardZoomHarness, PanStopsAtTheBoardsEdgesAndOnlySquaresInViewCanBeAimedAt) {
  Launch();
  ShowSolid(20);
  Script("pinch 540 900 2\npan -3000 -3000");
  EXPECT_EQ(Board()["view"], nlohmann::json::parse(R"({"zoom":2,"column":10,"row":10,"columns":10,"rows":10})"));
  const std::string said = Failing("tapcell 0 0");
  EXPECT_NE(said.find("board square 0 0 is not in view"), std::string::npos) << said;
  EXPECT_NE(Failing("dragcells 12 12 12 2").find("board square 12 2 is not in view"), std::string::npos);
  EXPECT_EQ(Board()["cells"], std::string(400, '?'));

  Script("dragcells 19 15 19 19");
  EXPECT_EQ(Board()["cells"].get<std::string>().substr(15 * 20 + 19, 1), "O");
  Script("pan 3000 3000");
  EXPECT_EQ(Board()["view"]["column"], 0);
  EXPECT_EQ(Board()["view"]["row"], 0);
  Script("tapcell 0 0");
  EXPECT_EQ(Board()["cells"].get<std::string>()[0], 'O');
}

TEST_F(BoardZoomHarness, ANewPuzzleShowsTheWholeBoard) {
  Launch();
  ShowSolid(15);
  Script("pinch 540 900 1.5");
  EXPECT_GT(Board()["view"]["zoom"].get<float>(), 1.0f);
  ShowSolid(20);
  EXPECT_EQ(Board()["view"], nlohmann::json::parse(R"({"zoom":1,"column":0,"row":0,"columns":20,"rows":20})"));

  // The finished picture shows whole too.
  Script("pinch 540 900 2");
  ASSERT_EQ(Board()["view"]["zoom"], 2);
  GameController::instance()->isResult = true;
  Script("frames 1");
  EXPECT_EQ(Board()["view"]["zoom"], 1);
}

TEST_F(BoardZoomHarness, TheZoomedSquaresBeyondTheViewTakeNoTouch) {
  Launch();
  ShowSolid(20);
  const nlohmann::json view = Board()["frame"];  // at the whole board, the view itself
  const float x = view["x"].get<float>() + view["width"].get<float>() / 2;
  const float below = view["y"].get<float>() + view["height"].get<float>() + 20;
  Script("pinch " + std::to_string(x) + " " + std::to_string(view["y"].get<float>() + 10) + " 2");
  ASSERT_GT(Board()["frame"]["y"].get<float>() + Board()["frame"]["height"].get<float>(), below + 100)
      << "hidden squares lie under the point";
  Script("tap " + std::to_string(x) + " " + std::to_string(below));
  EXPECT_EQ(Board()["cells"], std::string(400, '?'));
}

TEST_F(BoardZoomHarness, AStrokeHeldAtTheViewsEdgeScrollsItAndPaintsOn) {
  Launch();
  ShowSolid(20);
  const nlohmann::json view = Board()["frame"];  // at the whole board, the view itself
  const float top = view["y"].get<float>(), left = view["x"].get<float>();
  const float right = left + view["width"].get<float>();
  Script("pinch " + std::to_string(left + 1) + " " + std::to_string(top + 1) + " 2");
  ASSERT_EQ(Board()["view"]["zoom"], 2);
  ASSERT_EQ(Board()["view"]["column"], 0);
  const float side = Board()["frame"]["width"].get<float>() / 20;
  const std::string y = std::to_string(top + side * 0.5f);
  // Along row 0 to the right edge, held there for a second.
  Script("down " + std::to_string(left + side * 0.5f) + " " + y + "\nmove " + std::to_string(right - 10) + " " + y +
         "\nwait 1");
  const nlohmann::json board = Board();
  EXPECT_GT(board["view"]["column"].get<int>(), 2) << "the view scrolled along";
  const std::string row0 = board["cells"].get<std::string>().substr(0, 20);
  const int last = board["view"]["column"].get<int>() + board["view"]["columns"].get<int>() - 2;
  EXPECT_EQ(row0.substr(0, static_cast<size_t>(last)), std::string(static_cast<size_t>(last), 'O')) << row0;
  Script("up " + std::to_string(right - 10) + " " + y);
}

TEST_F(BoardZoomHarness, TheWindowsWheelAndKeysZoomAndScroll) {
  Launch();
  ShowSolid(20);
  const std::optional<Vec2> centre = BoardViewCentre();
  ASSERT_TRUE(centre);
  Input::TurnWheel({0, 3}, *centre, {.ctrl = true});  // three notches away: 1.25³ ≈ 1.95
  Script("frames 1");
  EXPECT_NEAR(Board()["view"]["zoom"].get<float>(), 1.953f, 0.001f);
  const int row = Board()["view"]["row"].get<int>();
  Input::TurnWheel({0, -2}, *centre);  // towards the player: the rows below
  Script("frames 1");
  EXPECT_EQ(Board()["view"]["row"].get<int>(), row + 2);
  const int column = Board()["view"]["column"].get<int>();
  Input::TurnWheel({0, 1}, *centre, {.shift = true});  // sideways: away shows the columns to the left
  Script("frames 1");
  EXPECT_EQ(Board()["view"]["column"].get<int>(), column - 1);
  Input::TurnWheel({2, 0}, *centre);  // a wheel turned to the right
  Script("frames 1");
  EXPECT_EQ(Board()["view"]["column"].get<int>(), column + 1);
  Input::PressKey(Key::Minus);
  Script("frames 1");
  EXPECT_NEAR(Board()["view"]["zoom"].get<float>(), 1.5625f, 0.001f);
  Input::PressKey(Key::Zero);
  Script("frames 1");
  EXPECT_EQ(Board()["view"]["zoom"], 1);
}

TEST_F(BoardZoomHarness, AStrokeDraggedOutOfTheViewPaintsNoHiddenSquare) {
  Launch();
  ShowSolid(20);
  const nlohmann::json view = Board()["frame"];
  const float left = view["x"].get<float>(), top = view["y"].get<float>();
  const float bottom = top + view["height"].get<float>();
  Script("pinch " + std::to_string(left + 1) + " " + std::to_string(top + 1) + " 2");
  const float side = Board()["frame"]["width"].get<float>() / 20;
  const std::string x = std::to_string(left + side * 0.5f);
  // Down column 0, then at once far below the view, over the hidden rows: released at once.
  Script("down " + x + " " + std::to_string(top + side * 0.5f) + "\nmove " + x + " " + std::to_string(bottom + 300) +
         "\nup " + x + " " + std::to_string(bottom + 300));
  const nlohmann::json board = Board();
  const int shown = board["view"]["row"].get<int>() + board["view"]["rows"].get<int>();
  const std::string cells = board["cells"].get<std::string>();
  for (int row = shown; row < 20; ++row) EXPECT_EQ(cells[static_cast<size_t>(row * 20)], '?') << "row " << row;
  EXPECT_EQ(cells[0], 'O');
}

TEST_F(BoardZoomHarness, ADoubleTapWithTwoFingersShowsTheWholeBoard) {
  Launch();
  ShowSolid(20);
  Script("pinch 540 900 2");
  Script("pinch 540 900 1\nwait 1\npinch 540 900 1");  // two taps a second apart: no double tap
  EXPECT_EQ(Board()["view"]["zoom"], 2);
  Script("pinch 540 900 1\npinch 540 900 1");  // fingers that land and lift twice, quickly
  EXPECT_EQ(Board()["view"]["zoom"], 1);
  EXPECT_EQ(Board()["cells"], std::string(400, '?'));
}

TEST_F(BoardZoomHarness, TheKeyboardCursorCarriesTheViewAlong) {
  Launch([](PrefStore& prefs) {
    prefs.SetInt("firstSplash", 0);
    prefs.SetInt("finishTut", 1);
  });
  Script("wait 4\nlevel science 0\nwait 2");  // keys play levels, not previews
  const nlohmann::json view = Board()["frame"];
  Script("pinch " + std::to_string(view["x"].get<float>() + 1) + " " + std::to_string(view["y"].get<float>() + 1) + " 2");
  ASSERT_EQ(Board()["view"]["column"], 0);
  for (int step = 0; step < 14; ++step) {
    Input::PressKey(Key::Right);
    Script("frames 1");
  }
  const nlohmann::json shown = Board()["view"];
  // The first press shows the cursor on square 0; the others move it to square 13.
  EXPECT_GE(shown["column"].get<int>() + shown["columns"].get<int>(), 14) << "the cursor's square is in view";
  EXPECT_GT(shown["column"].get<int>(), 0);
}

}  // namespace
}  // namespace tp::testing
