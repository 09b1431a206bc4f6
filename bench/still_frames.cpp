// What a frame costs while nothing moves: the running game past its splash, headless, on pack
// selection and on a 20 x 20 board. A still board should cost about what the pack screen does;
// the drawing is not part of it (the window only draws what changed).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/harness_hooks.h"
#include "bench/support/headless_game.h"

namespace {

namespace fs = std::filesystem;

// The game on pack selection, tutorial and rating done with, every animation of the entry over.
class StillGame : public bench::HeadlessGame {
 public:
  StillGame() : HeadlessGame("tessaplot-bench-still-frames", {{"finishTut", 1}, {"rate", 1}}) { Settle(); }
  // Three seconds: every entry animation has ended.
  void Settle() {
    for (int frame = 0; frame < 180; ++frame) Frame();
  }
  bool ShowBoard(const fs::path& picture, std::string& error) {
    if (!tp::ShowPuzzleFile(app(), picture, error)) return false;
    Settle();
    return true;
  }
};

// The first puzzle picture of a pack folder, whatever its level is called today.
fs::path FirstPuzzlePicture(const fs::path& folder) {
  fs::path first;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.size() > 3 && name[2] == 'a' && (first.empty() || entry.path() < first)) first = entry.path();
  }
  return first;
}

void RunStillFrames(benchmark::State& state, StillGame& game) {
  for (auto _ : state) game.Frame();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_StillPackSelection(benchmark::State& state) {
  StillGame game;
  if (!game.OnPackSelection()) {
    state.SkipWithError("the game did not reach pack selection");
    return;
  }
  RunStillFrames(state, game);
}
BENCHMARK(BM_StillPackSelection)->Unit(benchmark::kMicrosecond);

void BM_StillBoard20x20(benchmark::State& state) {
  StillGame game;
  std::string error;
  if (!game.ShowBoard(FirstPuzzlePicture(fs::path(TESSAPLOT_SOURCE_DIR) / "assets/packs/06 Science"), error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  RunStillFrames(state, game);
}
BENCHMARK(BM_StillBoard20x20)->Unit(benchmark::kMicrosecond);

}  // namespace
