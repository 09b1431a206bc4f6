// The editor's verdict and share code on the largest board: the verdict runs after every stroke
// (a frame or two is all it may take), the code whenever the snapshot or "Copy code" asks.
#include <benchmark/benchmark.h>

#include <random>

#include "editor/share_code.h"
#include "editor/verdict.h"

namespace {

editor::EditorPicture RandomPicture(int side, unsigned seed, int solidPercent) {
  std::mt19937 random(seed);
  editor::EditorPicture picture(side, side);
  for (size_t i = 0; i < picture.cells.size(); ++i) picture.cells[i] = static_cast<int>(random() % 100) < solidPercent;
  return picture;
}

// Dense random pictures are mostly line-solvable; sparse ones have several solutions and need
// the search to find a second one.
void BM_VerdictOf30x30(benchmark::State& state) {
  const editor::EditorPicture picture = RandomPicture(30, 7, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(editor::JudgePicture(picture));
}
BENCHMARK(BM_VerdictOf30x30)->Arg(60)->Arg(30)->Unit(benchmark::kMillisecond);

void BM_ShareCodeRoundTrip30x30(benchmark::State& state) {
  const editor::EditorPicture picture = RandomPicture(30, 8, 50);
  std::string error;
  for (auto _ : state) benchmark::DoNotOptimize(editor::DecodeShareCode(editor::EncodeShareCode(picture), error));
}
BENCHMARK(BM_ShareCodeRoundTrip30x30)->Unit(benchmark::kMicrosecond);

}  // namespace
