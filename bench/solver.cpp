// The nonogram solver: checking the whole shipped catalogue (target: well under 2 s), and
// 30 x 30 puzzles that line logic alone does not finish.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/resources.h"
#include "puzzle/picture_data.h"
#include "tools/solver/line_solver.h"

namespace {
namespace fs = std::filesystem;
using namespace tp::solver;

const fs::path kPacksDir = fs::path(TESSAPLOT_SOURCE_DIR) / "assets" / "packs";

Clues CluesOf(const PictureData& puzzle) {
  Clues clues;
  clues.width = puzzle.size.x;
  clues.height = puzzle.size.y;
  for (int y = 0; y < clues.height; ++y) {
    const auto row = puzzle.GetRowMap(y, true);
    clues.rows.emplace_back(row.begin(), row.end());
  }
  for (int x = 0; x < clues.width; ++x) {
    const auto column = puzzle.GetRowMap(x, false);
    clues.columns.emplace_back(column.begin(), column.end());
  }
  return clues;
}

// The pack folders of packs.json, in catalogue order; empty when there is no catalogue yet.
std::vector<fs::path> PackFolders() {
  std::vector<fs::path> folders;
  std::ifstream in(kPacksDir / "packs.json");
  if (!in) return folders;
  const nlohmann::json manifest = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (!manifest.is_object() || !manifest.contains("packs") || !manifest["packs"].is_array()) return folders;
  for (const auto& pack : manifest["packs"]) {
    if (pack.is_object() && pack.contains("name") && pack["name"].is_string())
      folders.push_back(kPacksDir / pack["name"].get<std::string>());
  }
  return folders;
}

// What check-pack does for every pack: read the pictures, take the puzzle pictures (even
// positions), build their clues through PictureData and solve them.
int CheckCatalogue(const std::vector<fs::path>& folders, int& unique, int& lineLogic) {
  int puzzles = 0;
  unique = 0;
  lineLogic = 0;
  for (const fs::path& folder : folders) {
    const std::vector<tp::Picture> pictures = tp::Resources::LoadPictures(folder);
    for (size_t i = 0; i < pictures.size(); i += 2) {
      const SolveResult r = Solve(CluesOf(PictureData(pictures[i])), 2);
      ++puzzles;
      unique += r.status == Status::Unique;
      lineLogic += r.solvedByLineLogic;
    }
  }
  return puzzles;
}

// Whole catalogue from disk: PNG decoding, PictureData and the solver.
void BM_CheckCatalogue(benchmark::State& state) {
  tp::Log::SetEcho(false);
  const std::vector<fs::path> folders = PackFolders();
  if (folders.empty()) {
    state.SkipWithError("no catalogue yet (assets/packs/packs.json is missing or empty)");
    return;
  }
  int puzzles = 0, unique = 0, lineLogic = 0;
  for (auto _ : state) {
    puzzles = CheckCatalogue(folders, unique, lineLogic);
    benchmark::DoNotOptimize(puzzles);
  }
  state.counters["puzzles"] = puzzles;
  state.counters["unique"] = unique;
  state.counters["lineLogic"] = lineLogic;
}
BENCHMARK(BM_CheckCatalogue)->Unit(benchmark::kMillisecond);

// The solver alone over the catalogue's clues, read once.
void BM_SolveCatalogueClues(benchmark::State& state) {
  tp::Log::SetEcho(false);
  std::vector<Clues> all;
  for (const fs::path& folder : PackFolders()) {
    const std::vector<tp::Picture> pictures = tp::Resources::LoadPictures(folder);
    for (size_t i = 0; i < pictures.size(); i += 2) all.push_back(CluesOf(PictureData(pictures[i])));
  }
  if (all.empty()) {
    state.SkipWithError("no catalogue yet");
    return;
  }
  for (auto _ : state) {
    int unique = 0;
    for (const Clues& c : all) unique += Solve(c, 2).status == Status::Unique;
    benchmark::DoNotOptimize(unique);
  }
  state.counters["puzzles"] = static_cast<double>(all.size());
}
BENCHMARK(BM_SolveCatalogueClues)->Unit(benchmark::kMillisecond);

// A 30 x 30 picture of random squares (fixed seed; mt19937 gives the same numbers everywhere),
// each solid with the given chance in percent.
Clues RandomPicture(unsigned seed, unsigned percent) {
  std::mt19937 rng(seed);
  Grid grid(30, std::vector<bool>(30));
  for (auto& row : grid)
    for (size_t x = 0; x < row.size(); ++x) row[x] = rng() % 100 < percent;
  return CluesOfGrid(grid);
}

// Unique, but line logic leaves most of the board open: probing and search must settle it.
void BM_Solve30x30UniqueNeedsSearch(benchmark::State& state) {
  const Clues clues = RandomPicture(29, 55);
  const SolveResult check = Solve(clues, 2);
  if (check.status != Status::Unique || check.solvedByLineLogic) {
    state.SkipWithError("the 30 x 30 picture is not a unique puzzle that needs search");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(Solve(clues, 2));
  state.counters["openAfterLineLogic"] = check.undecidedAfterLineLogic;
  state.counters["branches"] = static_cast<double>(check.searchNodes);
}
BENCHMARK(BM_Solve30x30UniqueNeedsSearch)->Unit(benchmark::kMillisecond);

// Several solutions, and the search has to branch several times to find two.
void BM_Solve30x30SeveralBranches(benchmark::State& state) {
  const Clues clues = RandomPicture(13, 52);
  const SolveResult check = Solve(clues, 2);
  if (check.status != Status::Several || check.solvedByLineLogic || check.searchNodes < 2) {
    state.SkipWithError("the 30 x 30 picture does not make the search branch");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(Solve(clues, 2));
  state.counters["openAfterLineLogic"] = check.undecidedAfterLineLogic;
  state.counters["branches"] = static_cast<double>(check.searchNodes);
}
BENCHMARK(BM_Solve30x30SeveralBranches)->Unit(benchmark::kMillisecond);

}  // namespace
