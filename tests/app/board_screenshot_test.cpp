// The board on the game screen through the harness: the `puzzle` preview command, the snapshot's
// board fields, square centres for taps, screenshots of a tall and a wide board, and every line
// of the board drawn at every window size.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/harness_hooks.h"
#include "design/board_design.h"
#include "design/board_palette.h"
#include "design/palette.h"
#include "platform/input.h"
#include "platform/rect_transform.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/software_canvas.h"
#include "platform/ui.h"
#include "play/state_game.h"
#include "puzzle/cell.h"
#include "puzzle/cell_block.h"
#include "puzzle/grid.h"
#include "tests/support/game_fixture.h"

namespace tp::testing {
namespace {

namespace fs = std::filesystem;

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface ReadPng(const fs::path& file) {
  Surface loaded(IMG_Load(file.c_str()));
  if (!loaded) return nullptr;
  return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// A small puzzle picture: rows top first, '#' black, anything else white.
void WritePuzzlePng(const fs::path& file, const std::vector<std::string>& rows) {
  const int width = static_cast<int>(rows[0].size());
  const int height = static_cast<int>(rows.size());
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      auto* p = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
      const uint8_t v = rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#' ? 0 : 255;
      p[0] = p[1] = p[2] = v;
      p[3] = 255;
    }
  ASSERT_EQ(IMG_SavePNG(surface.get(), file.c_str()), 0) << IMG_GetError();
}

class BoardPreview : public GameFixture {
 protected:
  Grid& Board() { return *app->scene().root().Find("Main/GAME")->GetInChildren<Grid>(true); }
  fs::path Copy(const std::string& packPicture, const std::string& as) {
    const fs::path target = dataDir / as;
    fs::copy_file(fs::path(TESSAPLOT_SOURCE_DIR) / "assets" / "packs" / packPicture, target,
                  fs::copy_options::overwrite_existing);
    return target;
  }
};

TEST_F(BoardPreview, PuzzleCommandShowsTheBoardAtOnceAndTheSnapshotDescribesIt) {
  Launch();
  const fs::path file = dataDir / "small.png";
  WritePuzzlePng(file, {"#.#", "#.."});
  Script("frames 1");
  EXPECT_FALSE(runner->Snapshot().contains("board")) << "no board before a puzzle";
  EXPECT_EQ(runner->Snapshot()["screen"], "SPLASH");
  const nlohmann::json prefsBefore = runner->Snapshot()["prefs"];

  Script("puzzle " + file.string());
  const nlohmann::json snapshot = runner->Snapshot();
  EXPECT_EQ(snapshot["screen"], "GAME") << "the splash handed over at once";
  EXPECT_EQ(snapshot["prefs"], prefsBefore) << "a preview stores nothing";
  nlohmann::json board = snapshot["board"];
  for (const char* aim : {"frame", "view", "highlight", "stroke"}) board.erase(aim);  // their own tests check them
  EXPECT_EQ(board, nlohmann::json::parse(R"({
      "width": 3, "height": 2, "cells": "??????",
      "clues":    {"columns": [[2], [], [1]],        "rows": [[1, 1], [1]]},
      "marked":   {"columns": [[false], [], [false]], "rows": [[false, false], [false]]},
      "complete": {"columns": [false, true, false],  "rows": [false, false]}})"));

  // Square centres land on their squares, and a touch there reaches the board.
  Grid& grid = Board();
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      const std::optional<Vec2> centre = BoardCellCenter(x, y);
      ASSERT_TRUE(centre);
      EXPECT_EQ(grid.GetCoordByPos(grid.rect().InverseTransformPoint(*centre)), (Vec2i{x, y}));
      EXPECT_EQ(Input::HitTest(*centre), &grid.node());
    }
  EXPECT_FALSE(BoardCellCenter(3, 0));
  EXPECT_FALSE(BoardCellCenter(0, -1));
}

TEST_F(BoardPreview, PuzzleCommandFromAnyScreenShowsTheGameScreenNamedAfterThePicture) {
  Launch();
  const fs::path file = dataDir / "Odd Shape.png";
  WritePuzzlePng(file, {"#.#", "#.."});
  Script("setpref firstSplash 0\nsetpref finishTut 1\nwait 4");
  const auto shows = [&](const char* from) {
    Script("puzzle " + file.string() + "\nwait 1");
    const nlohmann::json snapshot = runner->Snapshot();
    EXPECT_EQ(snapshot["screen"], "GAME") << from;
    EXPECT_EQ(snapshot["popups"], nlohmann::json::array()) << from;
    EXPECT_EQ(snapshot["board"]["width"], 3) << from;
    const StateGame& game = *app->scene().root().Find("Main/GAME")->Get<StateGame>();
    EXPECT_EQ(game.LevelInfo->text, "Odd Shape") << from;
    EXPECT_TRUE(game.LevelInfo->node().activeInHierarchy()) << from;
    EXPECT_EQ(game.Size->text, "3X2") << from;
    EXPECT_TRUE(game.SizeInfo->node().activeInHierarchy()) << from;
  };
  ASSERT_EQ(runner->Snapshot()["screen"], "PACKSELECTION");
  shows("pack selection");
  Script("level garden 0\nwait 0.1\npress CurrencyOverlay.OnBackClicked\nwait 1");
  ASSERT_EQ(runner->Snapshot()["popups"], nlohmann::json::array({"SETTING"}));
  shows("a level's settings pop-up");
}

TEST_F(BoardPreview, PuzzleCommandRefusesWhatIsNoPicture) {
  Launch();
  std::ofstream(dataDir / "broken.png") << "not a picture";
  for (const fs::path& file : {dataDir / "missing.png", dataDir / "broken.png"}) {
    std::string error;
    EXPECT_FALSE(ShowPuzzleFile(*app, file, error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
  }
  EXPECT_FALSE(runner->Snapshot().contains("board"));
}

bool IsPaper(const SDL_Color& c) {
  constexpr Color paper = design::palette::kPaper;
  return std::abs(c.r - paper.r * 255) < 2 && std::abs(c.g - paper.g * 255) < 2 && std::abs(c.b - paper.b * 255) < 2;
}
bool IsInk(const SDL_Color& c) { return c.r + c.g + c.b < 250; }

// Screen pixels of a canvas rectangle (y up) in the top-down picture.
SDL_Rect Pixels(const Rect& r) {
  return {static_cast<int>(r.x), static_cast<int>(1920 - (r.y + r.height)), static_cast<int>(r.width),
          static_cast<int>(r.height)};
}

int InkIn(const SDL_Surface& shot, const SDL_Rect& r) {
  int ink = 0;
  for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, shot.h); ++y)
    for (int x = std::max(r.x, 0); x < std::min(r.x + r.w, shot.w); ++x) {
      const auto* p = static_cast<const uint8_t*>(shot.pixels) + y * shot.pitch + x * 4;
      ink += IsInk({p[0], p[1], p[2], p[3]});
    }
  return ink;
}

TEST_F(BoardPreview, TallAndWideBoardsSitInsideTheDesignedAreaWithTheirCluesShown) {
  using L = design::BoardLayout;
  Launch();
  struct Case {
    std::string picture;
    int width, height;
  };
  for (const Case& c : {Case{"03 Seaside/03a Lighthouse.png", 10, 15}, Case{"03 Seaside/05a Sailboat.png", 15, 10}}) {
    SCOPED_TRACE(c.picture);
    const fs::path shotFile = dataDir / "shot.png";
    Script("puzzle " + Copy(c.picture, "board.png").string());
    // The bars belong to the screen's controls and the other canvases: hide all of them to see
    // what the board alone draws.
    Node& main = *app->scene().root().Find("Main");
    for (const auto& child : main.children())
      if (child->name != "GAME") child->SetActive(false);
    for (const auto& child : main.Find("GAME")->children())
      if (child->name != "Safe") child->SetActive(false);
    for (const auto& child : main.Find("GAME/Safe")->children())
      if (child->name != "BoardFrame") child->SetActive(false);
    Script("screenshot " + shotFile.string());
    Surface shot = ReadPng(shotFile);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->w, 1080);
    ASSERT_EQ(shot->h, 1920);
    const Grid& grid = Board();
    ASSERT_EQ(grid.size, (Vec2i{c.width, c.height}));

    // The bars' areas above and below stay free.
    int drawn = 0;
    for (int y = 0; y < shot->h; ++y) {
      if (y >= L::kTopBar && y < 1920 - L::kBottomBar) continue;
      for (int x = 0; x < shot->w; ++x) {
        const auto* p = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
        drawn += !IsPaper({p[0], p[1], p[2], p[3]});
      }
    }
    EXPECT_EQ(drawn, 0);

    // Every clue line shows its numbers inside its own strip, and the squares are empty.
    for (const CellBlock* line : grid.columns) {
      if (line->indicators.empty()) continue;  // nothing to show
      const SDL_Rect strip = Pixels(line->rect().WorldRect());
      EXPECT_GT(InkIn(*shot, strip), 20) << line->ToString();
      EXPECT_GE(strip.x, 0);
      EXPECT_LE(strip.x + strip.w, 1080);
    }
    const SDL_Rect squares = Pixels(grid.cells.front()->rect().WorldRect());
    EXPECT_EQ(InkIn(*shot, {squares.x + 4, squares.y + 4, squares.w - 8, squares.h - 8}), 0);
  }
}

// The board read along one line of the output: 'o' a tile (a square, or a clue line's
// background), 'g' a group line or the rim, '.' anything else (a grid line, a gap). Runs of the
// same letter read as one, a stretch between two tiles that holds a group line reads as 'g', and
// what lies outside the first and the last tile is left out.
std::string TilesAlong(const SDL_Surface& shot, Vec2 from, Vec2 to, const std::vector<Color>& tiles) {
  const auto near = [](SDL_Color c, Color want) {
    return std::abs(c.r - want.r * 255) < 3 && std::abs(c.g - want.g * 255) < 3 && std::abs(c.b - want.b * 255) < 3;
  };
  // Two samples a pixel: one a pixel could step over a gap a pixel wide.
  const int steps = 2 * static_cast<int>(std::ceil(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y))));
  std::string runs;
  for (int i = 0; i <= steps; ++i) {
    const Vec2 p = Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(std::max(steps, 1)));
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    if (x < 0 || y < 0 || x >= shot.w || y >= shot.h) continue;
    SDL_Color c;
    SDL_GetRGB(static_cast<const uint32_t*>(shot.pixels)[y * (shot.pitch / 4) + x], shot.format, &c.r, &c.g, &c.b);
    const bool tile = std::any_of(tiles.begin(), tiles.end(), [&](Color t) { return near(c, t); });
    const char letter = tile ? 'o' : near(c, design::board_palette::kGroupLine) ? 'g' : '.';
    if (runs.empty() || runs.back() != letter) runs += letter;
  }
  const size_t first = runs.find('o'), last = runs.rfind('o');
  if (first == std::string::npos) return "";
  std::string tilesAndGaps;
  for (size_t i = first; i <= last;) {
    if (runs[i] == 'o') {
      tilesAndGaps += runs[i++];
      continue;
    }
    const size_t end = runs.find('o', i);
    tilesAndGaps += runs.substr(i, end - i).find('g') != std::string::npos ? 'g' : '.';
    i = end;
  }
  return tilesAndGaps;
}

// What a line across `n` squares shows: a tile each, a grid line between them, a group line
// after every fifth.
std::string ExpectedTiles(int n) {
  std::string tiles = "o";
  for (int k = 1; k < n; ++k) tiles += std::string(k % 5 ? "." : "g") + "o";
  return tiles;
}

TEST_F(BoardPreview, EveryGridLineAndClueLineGapShowsAtEveryWindowSize) {
  namespace bp = design::board_palette;
  Launch();
  struct Puzzle {
    std::string picture;
    int width, height;
  };
  struct Window {
    int width, height;
  };
  for (const Puzzle& board : {Puzzle{"01 Garden/01a Red Apple.png", 5, 5}, Puzzle{"03 Seaside/05a Sailboat.png", 15, 10},
                              Puzzle{"06 Science/07a Light Bulb.png", 20, 20}}) {
    Script("puzzle " + Copy(board.picture, "board.png").string());
    Grid& grid = Board();
    ASSERT_EQ(grid.size, (Vec2i{board.width, board.height}));
    for (CellBlock* line : grid.columns) line->text_mp->SetEnabled(false);  // the numbers would cross the scans
    const Rect squares = grid.rect().WorldRect();
    const auto column = [&](int x) { return grid.cells[static_cast<size_t>(x)]->rect().WorldRect(); };
    const auto row = [&](int y) { return grid.cells[static_cast<size_t>(y * board.width)]->rect().WorldRect(); };
    const Rect columnClues = grid.columns.front()->rect().WorldRect();
    const Rect rowClues = grid.columns[static_cast<size_t>(board.width)]->rect().WorldRect();

    for (const Window window : {Window{1080, 1920}, Window{540, 960}, Window{450, 800}, Window{1200, 1000},
                                Window{360, 640}}) {
      SCOPED_TRACE(board.picture + " in " + std::to_string(window.width) + " x " + std::to_string(window.height));
      sdl::SoftwareCanvas canvas(window.width, window.height);
      ASSERT_TRUE(canvas.ok()) << canvas.error();
      canvas.Draw(app->scene().root());
      const SDL_Surface& shot = *canvas.surface();
      const sdl::Letterbox fit = sdl::Letterbox::Fit(static_cast<float>(window.width), static_cast<float>(window.height));
      const auto at = [&](float x, float y) { return fit.CanvasToWindow({x, y}); };
      const std::vector<Color> square{bp::kSquare}, clue{bp::kClueBackground, bp::kClueBackgroundComplete};

      for (int y = 0; y < board.height; ++y) {
        const float middle = row(y).Center().y;
        EXPECT_EQ(TilesAlong(shot, at(squares.x, middle), at(squares.x + squares.width, middle), square),
                  ExpectedTiles(board.width))
            << "across row " << y;
      }
      for (int x = 0; x < board.width; ++x) {
        const float middle = column(x).Center().x;
        EXPECT_EQ(TilesAlong(shot, at(middle, squares.y + squares.height), at(middle, squares.y), square),
                  ExpectedTiles(board.height))
            << "down column " << x;
      }
      const float acrossColumnClues = columnClues.Center().y, downRowClues = rowClues.Center().x;
      EXPECT_EQ(TilesAlong(shot, at(squares.x, acrossColumnClues), at(squares.x + squares.width, acrossColumnClues), clue),
                ExpectedTiles(board.width))
          << "across the column clues";
      EXPECT_EQ(TilesAlong(shot, at(downRowClues, squares.y + squares.height), at(downRowClues, squares.y), clue),
                ExpectedTiles(board.height))
          << "down the row clues";
      // The rim left of the squares, between them and the white card.
      const Vec2 left = at(squares.x, row(0).Center().y);
      const float rim = 3 * fit.scale;
      EXPECT_EQ(TilesAlong(shot, {left.x - rim - 2, left.y}, {left.x + 2, left.y}, {bp::kBackdrop}), "ogo") << "the rim";
    }
  }
}

}  // namespace
}  // namespace tp::testing
