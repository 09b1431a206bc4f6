// Level play on a 20 × 20 board in the running game: one accepted square change end to end (the
// setter, both clue lines, the finish test, the classic counter and the feedback), a 20-square
// drag gesture, and loading the level with a saved attempt to restore. Also one whole frame of
// a pointer dragging across the board (the hit test, the stroke, the frame's logic) against an
// idle frame of the same game: a drag frame should cost at most about 15 idle ones.

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/game_app.h"
#include "app/options.h"
#include "platform/headless/headless_backend.h"
#include "platform/input.h"
#include "platform/log.h"
#include "play/game_controller.h"
#include "progress/pack_manager.h"
#include "progress/pack_ui_element.h"
#include "puzzle/cell.h"
#include "puzzle/grid.h"

namespace {

namespace fs = std::filesystem;
constexpr int kSide = 20;

// A varied 20 × 20 picture: every line has a clue of a few numbers.
void WritePicture(const fs::path& file) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const int i = y * kSide + x;
      const bool solid = ((i * 7 + 3) % 5) < 2 || (i % 23) == 0;
      auto* p = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
      p[0] = p[1] = p[2] = solid ? 0 : 255;
      p[3] = 255;
    }
  IMG_SavePNG(surface, file.c_str());
  SDL_FreeSurface(surface);
}

// The game past its splash on a one-level pack, in classic mode with sound off (a sound effect
// lives on for frames the benchmark does not run).
class RunningGame {
 public:
  RunningGame() {
    tp::Log::SetEcho(false);
    dir_ = fs::temp_directory_path() / "tessaplot-bench-play";
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "packs" / "01 Bench");
    std::ofstream(dir_ / "packs" / "packs.json")
        << R"({"packs":[{"name":"01 Bench","id":"bench","title":"Bench","starOffset":0,"coinOffset":0,"status":"Normal","cover":""}]})";
    WritePicture(dir_ / "packs" / "01 Bench" / "01a Level.png");
    WritePicture(dir_ / "packs" / "01 Bench" / "01b Level.png");
    tp::Options options;
    options.headless = true;
    options.dataDir = dir_ / "data";
    options.assets = fs::path(TESSAPLOT_SOURCE_DIR) / "assets";
    options.packs = dir_ / "packs";
    options.level = tp::LevelArgument{"bench", 0};  // the app otherwise opens on pack selection
    app_ = std::make_unique<tp::GameApp>(options);
    app_->prefs().SetInt("firstSplash", 0);
    app_->prefs().SetInt("finishTut", 1);
    app_->prefs().SetInt("liveMode", 0);
    app_->prefs().SetInt("sound", 0);
    app_->Start();
    for (int frame = 0; frame < 600 && !(controller() && controller()->picture()); ++frame) {
      backend_.AdvanceFrame();
      app_->RunFrame(tp::headless::kFrameStep);
    }
  }
  ~RunningGame() {
    app_.reset();
    fs::remove_all(dir_);
  }
  // One frame of the game, outside the measured time, so that what the last change started
  // (fades, the wave) runs on and ends as it does in play.
  void Frame(benchmark::State& state) {
    state.PauseTiming();
    backend_.AdvanceFrame();
    app_->RunFrame(tp::headless::kFrameStep);
    state.ResumeTiming();
  }
  GameController* controller() const { return GameController::instance(); }
  Grid& grid() const { return *controller()->grid; }
  tp::GameApp& app() { return *app_; }

 private:
  fs::path dir_;
  tp::headless::Backend backend_;
  std::unique_ptr<tp::GameApp> app_;
};

void BM_AcceptedSquareChange20x20(benchmark::State& state) {
  RunningGame game;
  GameController& controller = *game.controller();
  Cell& cell = *game.grid().GetCell(7, 11);
  for (auto _ : state) {
    controller.OnTouchDown(cell);  // paints, and on the next pass erases: one change each time
    benchmark::DoNotOptimize(cell.status);
    game.Frame(state);
  }
}
BENCHMARK(BM_AcceptedSquareChange20x20);

void BM_DragGesture20Squares(benchmark::State& state) {
  RunningGame game;
  GameController& controller = *game.controller();
  Grid& grid = game.grid();
  for (auto _ : state) {
    controller.OnTouchDown_Coord({0, 5});
    for (int x = 1; x < kSide; ++x) controller.OnTouchMove_Coord({x, 5});
    benchmark::DoNotOptimize(grid.GetCell(kSide - 1, 5)->status);
    game.Frame(state);
  }
}
BENCHMARK(BM_DragGesture20Squares);

// The centre of a square in canvas units, where a pointer aims at it.
tp::Vec2 SquareCentre(Grid& grid, int x, int y) { return grid.rect().TransformPoint(grid.GetPosByCoord({x, y})); }

// One frame for each move of a pointer held down on the board, one square a frame along a row
// and back, as a finger drags.
void BM_DragFrame20x20(benchmark::State& state) {
  RunningGame game;
  Grid& grid = game.grid();
  tp::Input::PointerDown(SquareCentre(grid, 0, 9));
  int x = 0, step = 1;
  for (auto _ : state) {
    if (x + step < 0 || x + step >= kSide) step = -step;
    x += step;
    tp::Input::PointerMove(SquareCentre(grid, x, 9));
    game.app().RunFrame(tp::headless::kFrameStep);
  }
  tp::Input::PointerUp(SquareCentre(grid, x, 9));
}
BENCHMARK(BM_DragFrame20x20)->Unit(benchmark::kMicrosecond);

void BM_IdleFrame20x20(benchmark::State& state) {
  RunningGame game;
  for (int i = 0; i < 120; ++i) game.app().RunFrame(tp::headless::kFrameStep);  // the entry settles
  for (auto _ : state) game.app().RunFrame(tp::headless::kFrameStep);
}
BENCHMARK(BM_IdleFrame20x20)->Unit(benchmark::kMicrosecond);

void BM_LoadNewPictureWithSavedRecord20x20(benchmark::State& state) {
  RunningGame game;
  GameController& controller = *game.controller();
  controller.OnTouchDown_Coord({0, 0});
  controller.SaveCurrentGame();
  PackUIElement* card = PackManager::instance()->packsUI.front();
  for (auto _ : state) {
    controller.LoadNewPicture(card, 0, false);
    benchmark::DoNotOptimize(controller.liveBalance);
    game.Frame(state);
  }
}
BENCHMARK(BM_LoadNewPictureWithSavedRecord20x20);

}  // namespace
