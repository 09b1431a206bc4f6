// The nonogram solver: the shipped catalogue (target: well under 2 s), the n-Dom family that
// line logic cannot start on, random pictures at half density (most need search, many have
// several solutions), and large pictures that line logic alone finishes.
//
// Every puzzle is generated here from a fixed seed (mt19937 gives the same numbers everywhere).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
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

// Solves one puzzle per iteration and reports what kind of puzzle it is.
void SolveRepeatedly(benchmark::State& state, const Clues& clues) {
  const SolveResult check = Solve(clues, 2);
  for (auto _ : state) benchmark::DoNotOptimize(Solve(clues, 2));
  state.counters["unique"] = check.status == Status::Unique;
  state.counters["lineLogic"] = check.solvedByLineLogic;
  state.counters["openAfterLineLogic"] = check.undecidedAfterLineLogic;
  state.counters["branches"] = static_cast<double>(check.searchNodes);
}

// The n-Dom puzzle: n dominoes on a board of 2n + 1 squares a side. Domino i is a run of three
// in column 2n - 2i (0-based from the left) over rows 2i .. 2i + 2, so that each one starts on
// the row where the one before it ends; every domino after the first also has a bar joining its
// column, two rows above its top, to the top of the domino before it. The rightmost column reads
// 3, every other column starts with a 1 and no two rows in a row hold more than one solid
// square: only counting the threes over the whole board places them, and line logic alone
// stalls almost at once.
Grid DominoChain(int n) {
  const int side = 2 * n + 1;
  Grid grid(side, std::vector<bool>(side, false));
  for (int i = 0; i < n; ++i) {
    const int column = side - 1 - 2 * i;
    for (int row = 2 * i; row < 2 * i + 3; ++row) grid[row][column] = true;
    if (i > 0) {
      grid[2 * i - 2][column] = true;
      grid[2 * i - 2][column + 1] = true;
    }
  }
  return grid;
}

void BM_SolveNDom(benchmark::State& state) {
  SolveRepeatedly(state, CluesOfGrid(DominoChain(static_cast<int>(state.range(0)))));
}
BENCHMARK(BM_SolveNDom)->DenseRange(5, 10)->Unit(benchmark::kMillisecond);

// A square picture of random squares, each solid with the given chance in percent.
Grid RandomPicture(int side, unsigned seed, unsigned percent) {
  std::mt19937 rng(seed);
  Grid grid(side, std::vector<bool>(side));
  for (auto& row : grid)
    for (size_t x = 0; x < row.size(); ++x) row[x] = rng() % 100 < percent;
  return grid;
}

// Ten random pictures at half density per iteration: time per iteration = ten puzzles.
void BM_SolveRandomHalfDensity(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  std::vector<Clues> puzzles;
  for (unsigned seed = 1; seed <= 10; ++seed) puzzles.push_back(CluesOfGrid(RandomPicture(side, seed, 50)));
  int unique = 0;
  long long branches = 0;
  for (const Clues& c : puzzles) {
    const SolveResult r = Solve(c, 2);
    unique += r.status == Status::Unique;
    branches += r.searchNodes;
  }
  for (auto _ : state) {
    for (const Clues& c : puzzles) benchmark::DoNotOptimize(Solve(c, 2));
  }
  state.counters["unique"] = unique;
  state.counters["branches"] = static_cast<double>(branches);
}
BENCHMARK(BM_SolveRandomHalfDensity)->Arg(25)->Arg(30)->Unit(benchmark::kMillisecond);

// Unique, but line logic leaves most of the board open: probing and search must settle it.
void BM_Solve30x30UniqueNeedsSearch(benchmark::State& state) {
  const Clues clues = CluesOfGrid(RandomPicture(30, 29, 55));
  const SolveResult check = Solve(clues, 2);
  if (check.status != Status::Unique || check.solvedByLineLogic) {
    state.SkipWithError("the 30 x 30 picture is not a unique puzzle that needs search");
    return;
  }
  SolveRepeatedly(state, clues);
}
BENCHMARK(BM_Solve30x30UniqueNeedsSearch)->Unit(benchmark::kMillisecond);

// Several solutions, and the search has to branch several times to find two.
void BM_Solve30x30SeveralBranches(benchmark::State& state) {
  const Clues clues = CluesOfGrid(RandomPicture(30, 13, 52));
  const SolveResult check = Solve(clues, 2);
  if (check.status != Status::Several || check.solvedByLineLogic || check.searchNodes < 2) {
    state.SkipWithError("the 30 x 30 picture does not make the search branch");
    return;
  }
  SolveRepeatedly(state, clues);
}
BENCHMARK(BM_Solve30x30SeveralBranches)->Unit(benchmark::kMillisecond);

// A 60 x 60 picture at 60 % density that line logic leaves almost blank: several solutions,
// two to find.
void BM_Solve60x60Several(benchmark::State& state) {
  SolveRepeatedly(state, CluesOfGrid(RandomPicture(60, 2, 60)));
}
BENCHMARK(BM_Solve60x60Several)->Unit(benchmark::kMillisecond);

// At half density a 60 x 60 board is far harder: line logic decides a handful of squares and
// even the first solution takes tens of thousands of branches. This one is among the quicker
// of them (most seeds take seconds).
void BM_Solve60x60HalfDensity(benchmark::State& state) {
  SolveRepeatedly(state, CluesOfGrid(RandomPicture(60, 8, 50)));
}
BENCHMARK(BM_Solve60x60HalfDensity)->Unit(benchmark::kMillisecond);

// A picture of overlapping discs, made solvable by line logic alone: wherever line logic
// stalls, the picture gets a solid square, until it stalls nowhere.
Grid LineSolvablePicture(int side, unsigned seed) {
  std::mt19937 rng(seed);
  Grid grid(side, std::vector<bool>(side, false));
  for (int disc = 0; disc < side / 4; ++disc) {
    const int cx = static_cast<int>(rng() % side);
    const int cy = static_cast<int>(rng() % side);
    const int r = 2 + static_cast<int>(rng() % (side / 10 + 1));
    for (int y = std::max(0, cy - r); y < std::min(side, cy + r + 1); ++y)
      for (int x = std::max(0, cx - r); x < std::min(side, cx + r + 1); ++x)
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) grid[y][x] = true;
  }
  for (;;) {
    const auto board = SolveByLineLogic(CluesOfGrid(grid));
    bool open = false;
    for (int i = 0; i < side * side; ++i) {
      if ((*board)[i] != Cell::Unknown) continue;
      grid[i / side][i % side] = true;
      open = true;
    }
    if (!open) return grid;
  }
}

void BM_SolveLineSolvable(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const Clues clues = CluesOfGrid(LineSolvablePicture(side, 7));
  SolveRepeatedly(state, clues);
}
BENCHMARK(BM_SolveLineSolvable)->Arg(200)->Arg(512)->Unit(benchmark::kMillisecond);

// Public puzzles from bench/puzzles/ (see its README): a 512 x 512 board that line logic alone
// finishes, and a 60 x 45 one with long clues. The files' own headers (title, author, licence)
// and the solution after "goal" are skipped: the solver reads from "width" to "goal".
std::optional<Clues> PublicPuzzle(const char* file) {
  std::ifstream in(fs::path(TESSAPLOT_SOURCE_DIR) / "bench" / "puzzles" / file);
  std::string text, line;
  bool started = false;
  while (std::getline(in, line)) {
    if (line.rfind("width", 0) == 0) started = true;
    if (line.rfind("goal", 0) == 0) break;
    if (started) text += line + "\n";
  }
  return ParseClues(text);
}

void BM_SolvePublicPuzzle(benchmark::State& state, const char* file) {
  const std::optional<Clues> clues = PublicPuzzle(file);
  if (!clues) {
    state.SkipWithError("cannot read the puzzle");
    return;
  }
  SolveRepeatedly(state, *clues);
}
BENCHMARK_CAPTURE(BM_SolvePublicPuzzle, cauldron_512x512, "cauldron.non")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolvePublicPuzzle, wild_60x45, "webpbn-35105-wild.non")->Unit(benchmark::kMillisecond);

}  // namespace
