// The board as the game screen builds it: setting up a puzzle of the size already built (every
// level of a pack), regenerating for a new size, and one frame of the result reveal.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "design/board_design.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "presentation/pool_manager.h"
#include "puzzle/grid.h"
#include "puzzle/picture_data.h"

namespace {

// A puzzle picture of width × height squares with a varied pattern, so that every line has a
// clue of a few numbers.
PictureData Puzzle(int width, int height, int seed) {
  tp::Picture picture;
  picture.name = "01a Bench";
  picture.width = width;
  picture.height = height;
  for (int i = 0; i < width * height; ++i) {
    const bool solid = ((i * 7 + seed) % 5) < 2 || (i % (width + seed % 3 + 1)) == 0;
    picture.pixels.push_back(solid ? tp::Color::Black() : tp::Color{0.3f, 0.8f, 0.4f, 1.0f});
  }
  return PictureData(picture);
}

// The designed board in a running scene with its pool manager.
class Board {
 public:
  Board() {
    tp::Log::SetEcho(false);
    scene_.root().AddChild("PoolManager").Add<GPoolManager>();
    tp::Node& screen = scene_.root().AddChild("GAME");
    screen.rect().StretchToParent();
    grid_ = &design::BuildBoard(screen);
    scene_.Start();
  }
  ~Board() { tp::Tweens::KillAll(); }
  Grid& grid() { return *grid_; }

 private:
  tp::Scene scene_;
  Grid* grid_ = nullptr;
};

void BM_SetupSameSize20x20(benchmark::State& state) {
  Board board;
  const PictureData a = Puzzle(20, 20, 1);
  const PictureData b = Puzzle(20, 20, 2);
  board.grid().SetupForData(a);
  bool flip = false;
  for (auto _ : state) {
    board.grid().SetupForData(flip ? a : b);
    flip = !flip;
  }
  tp::Log::TakeWarnings();
}
BENCHMARK(BM_SetupSameSize20x20)->Unit(benchmark::kMicrosecond);

// From a smaller board: the squares beyond it are created, every clue line is taken back from
// the pool and handed out again.
void BM_RegenerateTo20x20(benchmark::State& state) {
  Board board;
  const int from = static_cast<int>(state.range(0));
  const PictureData small = Puzzle(from, from, 1);
  const PictureData large = Puzzle(20, 20, 2);
  for (auto _ : state) {
    state.PauseTiming();
    board.grid().SetupForData(small);
    state.ResumeTiming();
    board.grid().SetupForData(large);
  }
  tp::Log::TakeWarnings();
}
BENCHMARK(BM_RegenerateTo20x20)->Arg(5)->Arg(15)->Unit(benchmark::kMillisecond);

// One frame of the animations while all 400 blends of a 20 × 20 reveal are alive (its first
// 0.3 s, before the first ring ends).
void BM_RevealFrame20x20(benchmark::State& state) {
  Board board;
  const PictureData puzzle = Puzzle(20, 20, 1);
  const PictureData result = Puzzle(20, 20, 3);
  constexpr float kFrame = 1.0f / 60.0f;
  constexpr int kFramesWithAllAlive = 17;
  int frame = kFramesWithAllAlive;
  for (auto _ : state) {
    if (frame == kFramesWithAllAlive) {
      state.PauseTiming();
      tp::Tweens::KillAll();
      board.grid().SetupForData(puzzle);
      board.grid().AnimateShowResult(result, {0, 0});
      frame = 0;
      state.ResumeTiming();
    }
    tp::Tweens::Update(kFrame, kFrame);
    ++frame;
  }
  state.counters["tweens"] = static_cast<double>(tp::Tweens::ActiveCount());
  tp::Log::TakeWarnings();
}
BENCHMARK(BM_RevealFrame20x20)->Unit(benchmark::kMicrosecond);

}  // namespace
