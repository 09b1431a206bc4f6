// What a frame costs while nothing moves: the running game past its splash, headless, on pack
// selection and on a 20 x 20 board. A still board should cost about what the pack screen does;
// the drawing is not part of it (the window only draws what changed).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_app.h"
#include "app/harness_hooks.h"
#include "app/options.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "screens/state_manager.h"

namespace {

namespace fs = std::filesystem;

// The game on pack selection, tutorial and rating done with, every animation of the entry over.
class StillGame {
 public:
  StillGame() {
    tp::Log::SetEcho(false);
    dir_ = fs::temp_directory_path() / "tessaplot-bench-still-frames";
    fs::remove_all(dir_);
    tp::Options options;
    options.headless = true;
    options.dataDir = dir_;
    options.assets = fs::path(TESSAPLOT_SOURCE_DIR) / "assets";
    app_ = std::make_unique<tp::GameApp>(options);
    for (const char* key : {"finishTut", "rate"}) app_->prefs().SetInt(key, 1);
    app_->prefs().SetInt("firstSplash", 0);
    app_->Start();
    for (int frame = 0; frame < 600 && !OnPackSelection(); ++frame) Frame();
    Settle();
  }
  ~StillGame() {
    app_.reset();
    fs::remove_all(dir_);
  }
  void Frame() {
    backend_.AdvanceFrame();
    app_->RunFrame(tp::headless::kFrameStep);
  }
  // Three seconds: every entry animation has ended.
  void Settle() {
    for (int frame = 0; frame < 180; ++frame) Frame();
  }
  bool OnPackSelection() const {
    return StateManager::instance() && StateManager::instance()->CurrentStateName() == "PACKSELECTION";
  }
  bool ShowBoard(const fs::path& picture, std::string& error) {
    if (!tp::ShowPuzzleFile(*app_, picture, error)) return false;
    Settle();
    return true;
  }

 private:
  fs::path dir_;
  tp::headless::Backend backend_;
  std::unique_ptr<tp::GameApp> app_;
};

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
  if (!game.ShowBoard(fs::path(TESSAPLOT_SOURCE_DIR) / "assets/packs/06 Science/01a Light Bulb.png", error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  RunStillFrames(state, game);
}
BENCHMARK(BM_StillBoard20x20)->Unit(benchmark::kMicrosecond);

}  // namespace
