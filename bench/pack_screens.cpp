// The pack screens in the running game on the shipped catalogue (packs of twelve levels):
// entering pack selection, which refreshes every card, and entering level selection for a
// finished twelve-level pack, whose cards come from the pool with their pictures loaded.

#include <benchmark/benchmark.h>

#include "bench/support/headless_game.h"
#include "progress/level_selection.h"
#include "progress/pack_manager.h"
#include "progress/pack_selection.h"
#include "progress/pack_ui_element.h"
#include "screens/state_manager.h"

namespace {

namespace fs = std::filesystem;

// The game past its splash on pack selection, with the first pack finished and its reward taken
// (no pop-up opens on an entry), one pack opened by stars, and rating done with.
class RunningGame : public bench::HeadlessGame {
 public:
  RunningGame()
      : HeadlessGame("tessaplot-bench-pack-screens", {{"finishTut", 1}, {"rate", 1}, {"gardenfinished", 1},
                                                      {"rewardgarden", 1}, {"gardenlevel", 12}, {"homelevel", 6}}) {
    Frame();
  }
  StateManager& states() { return *StateManager::instance(); }
  GameState& screen(const char* name) { return *states().FindStateByName(name); }
};

void BM_EnterPackSelection(benchmark::State& state) {
  RunningGame game;
  GameState& packs = game.screen("PACKSELECTION");
  for (auto _ : state) {
    packs.OnEnter(false);
    benchmark::DoNotOptimize(PackManager::instance()->packsUI.front()->statusClick);
  }
  if (!game.states().ShowingPopups().empty()) state.SkipWithError("an entry opened a pop-up");
}
BENCHMARK(BM_EnterPackSelection)->Unit(benchmark::kMicrosecond);

void BM_EnterLevelSelection12Levels(benchmark::State& state) {
  RunningGame game;
  LevelSelection::PackUiElement = PackManager::instance()->packsUI.front();
  auto& levels = dynamic_cast<LevelSelection&>(game.screen("LEVELSELECTION"));
  levels.OnEnter(false);  // the pool's first twelve copies
  for (auto _ : state) {
    levels.OnEnter(false);
    benchmark::DoNotOptimize(levels.LevelCards().size());
  }
  if (levels.LevelCards().size() != 12) state.SkipWithError("not one card per level");
}
BENCHMARK(BM_EnterLevelSelection12Levels)->Unit(benchmark::kMicrosecond);

}  // namespace
