// The rules every shipped pack keeps, whatever packs.json lists: each pack passes the pack
// checker, pictures fill their boards, levels get harder towards the end of a pack, covers show
// a late level, and every locked pack opens with the stars of the packs before it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/resources.h"
#include "puzzle/picture_data.h"
#include "tools/puzzle/puzzle_tool.h"
#include "tools/solver/line_solver.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;
using tp::solver::Cell;
using tp::solver::Clues;

const fs::path kPacksDir = fs::path(TESSAPLOT_SOURCE_DIR) / "assets" / "packs";
// Fully empty rows plus columns a level may have, and the share of a pack's levels that may
// have any (one in four).
constexpr int kMaxEmptyLines = 2;
constexpr size_t kLevelsPerEmptyLinedLevel = 4;
// The cover is the result of one of a pack's last three levels.
constexpr size_t kCoverFromEnd = 3;

json ReadManifest() {
  std::ifstream in(kPacksDir / "packs.json");
  return json::parse(in, nullptr, /*allow_exceptions=*/false);
}

struct ShippedPack {
  std::string name;
  json entry;
  std::vector<tp::Picture> pictures;  // sorted: puzzle, result, puzzle, result …
  size_t Levels() const { return pictures.size() / 2; }
};

std::vector<ShippedPack> ShippedPacks() {
  const json manifest = ReadManifest();
  std::vector<ShippedPack> packs;
  if (!manifest.is_object() || !manifest.contains("packs")) return packs;
  for (const json& entry : manifest["packs"]) {
    const std::string name = entry.value("name", "");
    packs.push_back({name, entry, tp::Resources::LoadPictures(kPacksDir / name)});
  }
  return packs;
}

int EmptyLines(const Clues& clues) {
  int empty = 0;
  for (const auto* lines : {&clues.rows, &clues.columns})
    for (const std::vector<int>& clue : *lines) empty += clue.empty();
  return empty;
}

// Line-logic effort: rounds of "solve every row that changed, then every column that changed",
// from the blank board until it is full or a round settles nothing.
int LineLogicRounds(const Clues& clues) {
  const int w = clues.width, h = clues.height;
  std::vector<Cell> board(static_cast<size_t>(w * h), Cell::Unknown);
  std::vector<bool> rowChanged(static_cast<size_t>(h), true), columnChanged(static_cast<size_t>(w), true);
  const auto at = [&](int x, int y) -> Cell& { return board[static_cast<size_t>(y * w + x)]; };
  const auto solvePass = [&](bool rows) {
    const int lines = rows ? h : w, length = rows ? w : h;
    std::vector<bool>& pending = rows ? rowChanged : columnChanged;
    std::vector<bool>& crossing = rows ? columnChanged : rowChanged;
    bool any = false;
    for (int i = 0; i < lines; ++i) {
      if (!pending[static_cast<size_t>(i)]) continue;
      pending[static_cast<size_t>(i)] = false;
      std::vector<Cell> line(static_cast<size_t>(length));
      for (int k = 0; k < length; ++k) line[static_cast<size_t>(k)] = rows ? at(k, i) : at(i, k);
      const std::vector<int>& clue = rows ? clues.rows[static_cast<size_t>(i)] : clues.columns[static_cast<size_t>(i)];
      if (!tp::solver::SolveLine(clue, line)) return false;
      for (int k = 0; k < length; ++k) {
        Cell& square = rows ? at(k, i) : at(i, k);
        if (square == line[static_cast<size_t>(k)]) continue;
        square = line[static_cast<size_t>(k)];
        crossing[static_cast<size_t>(k)] = true;
        any = true;
      }
    }
    return any;
  };
  int rounds = 0;
  for (;;) {
    ++rounds;
    if (!solvePass(true) && rounds > 1) return rounds;  // nothing new for the columns
    const bool columnsChanged = solvePass(false);
    if (std::find(board.begin(), board.end(), Cell::Unknown) == board.end()) return rounds;
    if (!columnsChanged) return rounds;  // line logic is stuck
  }
}

TEST(CatalogueRules, LineLogicRoundsCountWholeSweeps) {
  struct Case {
    const char* picture;
    int rounds;
  };
  for (const Case& c : {Case{"##\n##\n", 1},                                   // the rows settle everything
                        Case{"..###\n.##.#\n##.##\n#.##.\n#....\n", 3},       // a leaf: three sweeps
                        Case{"#.\n.#\n", 1}}) {                                 // two solutions: stuck at once
    const auto grid = tp::solver::ParseTextGrid(c.picture);
    ASSERT_TRUE(grid);
    EXPECT_EQ(LineLogicRounds(tp::solver::CluesOfGrid(*grid)), c.rounds) << c.picture;
  }
}

TEST(CatalogueRules, EveryPackPassesThePackChecker) {
  const std::vector<ShippedPack> packs = ShippedPacks();
  ASSERT_FALSE(packs.empty());
  for (const ShippedPack& pack : packs) {
    std::ostringstream out, err;
    EXPECT_EQ(tp::puzzletool::Run({"check-pack", (kPacksDir / pack.name).string()}, "", out, err),
              tp::puzzletool::kExitOk)
        << pack.name << ":\n" << out.str() << err.str();
  }
}

TEST(CatalogueRules, PicturesFillTheirBoardsAndLevelsGetHarderTowardsTheEnd) {
  for (const ShippedPack& pack : ShippedPacks()) {
    SCOPED_TRACE(pack.name);
    const size_t levels = pack.Levels();
    ASSERT_GE(levels, 2u);
    std::vector<int> rounds;
    size_t withEmptyLines = 0;
    for (size_t i = 0; i + 1 < pack.pictures.size(); i += 2) {
      const tp::Picture& puzzle = pack.pictures[i];
      const Clues clues = tp::puzzletool::CluesOf(PictureData(puzzle));
      const int empty = EmptyLines(clues);
      EXPECT_LE(empty, kMaxEmptyLines) << puzzle.name << ": " << empty << " empty rows and columns";
      withEmptyLines += empty > 0;
      rounds.push_back(LineLogicRounds(clues));
    }
    EXPECT_LE(withEmptyLines * kLevelsPerEmptyLinedLevel, levels)
        << withEmptyLines << " of " << levels << " levels have empty rows or columns";
    // With an odd count the middle level belongs to neither half.
    const size_t half = levels / 2;
    const int first = std::accumulate(rounds.begin(), rounds.begin() + static_cast<long>(half), 0);
    const int second = std::accumulate(rounds.end() - static_cast<long>(half), rounds.end(), 0);
    EXPECT_GE(second, first) << "the second half takes fewer line-logic rounds (" << second << ") than the first ("
                             << first << ")";

    const std::string cover = pack.entry.value("cover", "");
    size_t coverLevel = levels;
    for (size_t i = 0; i < pack.pictures.size(); ++i)
      if (pack.pictures[i].name == cover) coverLevel = i / 2;
    EXPECT_TRUE(coverLevel < levels && coverLevel + kCoverFromEnd >= levels && coverLevel * 2 + 1 < pack.pictures.size() &&
                pack.pictures[coverLevel * 2 + 1].name == cover)
        << "cover \"" << cover << "\" is not the result of one of the last " << kCoverFromEnd << " levels";
  }
}

TEST(CatalogueRules, EveryLockedPackOpensWithTheStarsOfThePacksBeforeItAndCostsMore) {
  const std::vector<ShippedPack> packs = ShippedPacks();
  ASSERT_FALSE(packs.empty());
  // Prices are running sums of the offsets, as the pack manager adds them up.
  int stars = 0, coins = 0, lastStars = -1, lastCoins = -1;
  size_t levelsBefore = 0;
  for (const ShippedPack& pack : packs) {
    stars += pack.entry.value("starOffset", 0);
    coins += pack.entry.value("coinOffset", 0);
    if (pack.entry.value("status", "") == "LockStar") {
      EXPECT_LE(static_cast<size_t>(stars), levelsBefore)
          << pack.name << " costs " << stars << " stars, the packs before it have " << levelsBefore << " levels";
      EXPECT_GT(stars, lastStars) << pack.name << " costs no more stars than the locked pack before it";
      EXPECT_GT(coins, lastCoins) << pack.name << " costs no more coins than the locked pack before it";
      lastStars = stars;
      lastCoins = coins;
    }
    levelsBefore += pack.Levels();
  }
}

// The daily puzzle's pool: three months of puzzles without a repeat, each a fair board of 10 to 20
// squares a side (line logic alone solves it, so its solution is unique), with its result picture
// of the same size beside it, and no two puzzles alike.
TEST(CatalogueRules, TheDailyPoolHoldsThreeMonthsOfDistinctLineSolvablePuzzles) {
  constexpr size_t kThreeMonths = 90;
  constexpr int kMinSide = 10, kMaxSide = 20;
  const std::vector<tp::Picture> pictures =
      tp::Resources::LoadPictures(fs::path(TESSAPLOT_SOURCE_DIR) / "assets" / "daily");
  ASSERT_EQ(pictures.size() % 2, 0u) << "every puzzle has its result picture";
  ASSERT_GE(pictures.size() / 2, kThreeMonths);
  std::set<std::pair<std::pair<int, int>, std::vector<bool>>> seen;
  for (size_t i = 0; i + 1 < pictures.size(); i += 2) {
    const PictureData puzzle(std::make_shared<const tp::Picture>(pictures[i]));
    SCOPED_TRACE(pictures[i].name);
    const int w = puzzle.size.x, h = puzzle.size.y;
    EXPECT_TRUE(w >= kMinSide && w <= kMaxSide && h >= kMinSide && h <= kMaxSide) << w << "x" << h;
    EXPECT_EQ(pictures[i + 1].width, w);
    EXPECT_EQ(pictures[i + 1].height, h);
    const auto lineLogic = tp::solver::SolveByLineLogic(tp::puzzletool::CluesOf(puzzle));
    ASSERT_TRUE(lineLogic);
    EXPECT_EQ(std::count(lineLogic->begin(), lineLogic->end(), Cell::Unknown), 0) << "line logic stalls";
    EXPECT_TRUE(seen.insert({{w, h}, puzzle.cells}).second) << "the same puzzle as an earlier one";
  }
  // A picture drawn at several sizes comes again only after three months, the pool coming round.
  const size_t days = pictures.size() / 2;
  std::map<std::string, std::vector<size_t>> daysOf;
  for (size_t day = 0; day < days; ++day) {
    const std::string& name = pictures[2 * day].name;
    daysOf[name.substr(name.find(' ') + 1)].push_back(day);
  }
  for (const auto& [name, seenOn] : daysOf)
    for (size_t k = 1; k < seenOn.size(); ++k) {
      EXPECT_GE(seenOn[k] - seenOn[k - 1], kThreeMonths) << name;
      EXPECT_GE(seenOn.front() + days - seenOn.back(), kThreeMonths) << name << ", the pool coming round";
    }
}

// Inside a pack no level takes fewer line-logic rounds than the one before it (Garden may open
// with the Red Apple the scenarios play); a pack of big boards opens lightly filled; and over the
// catalogue a pack's largest board is never smaller than the one of the pack before it.
constexpr const char* kPinnedFirstPack = "01 Garden";
constexpr int kBigBoardSquares = 20 * 20;
constexpr double kLeastOpeningFill = 0.30, kMostOpeningFill = 0.45;

double FillShare(const tp::Picture& puzzle) {
  const Clues clues = tp::puzzletool::CluesOf(PictureData(puzzle));
  int solid = 0;
  for (const std::vector<int>& clue : clues.rows) solid += std::accumulate(clue.begin(), clue.end(), 0);
  return static_cast<double>(solid) / (clues.width * clues.height);
}

TEST(CatalogueRules, LevelsGrowHarderOneByOneAndBoardsNeverShrinkFromPackToPack) {
  const std::vector<ShippedPack> packs = ShippedPacks();
  ASSERT_FALSE(packs.empty());
  int largestBefore = 0;
  std::string packBefore;
  for (const ShippedPack& pack : packs) {
    SCOPED_TRACE(pack.name);
    ASSERT_GE(pack.Levels(), 1u);
    int largest = 0, roundsBefore = 0;
    for (size_t level = 0; level < pack.Levels(); ++level) {
      const tp::Picture& puzzle = pack.pictures[2 * level];
      largest = std::max(largest, puzzle.width * puzzle.height);
      const int rounds = LineLogicRounds(tp::puzzletool::CluesOf(PictureData(puzzle)));
      const bool pinned = level == 0 && pack.name == kPinnedFirstPack;
      if (level > (pack.name == kPinnedFirstPack ? 1u : 0u))
        EXPECT_GE(rounds, roundsBefore) << puzzle.name << " takes fewer line-logic rounds than the level before";
      if (!pinned) roundsBefore = rounds;
    }
    const tp::Picture& opening = pack.pictures[0];
    if (opening.width * opening.height >= kBigBoardSquares) {
      const double fill = FillShare(opening);
      EXPECT_TRUE(fill >= kLeastOpeningFill && fill <= kMostOpeningFill)
          << opening.name << " opens a pack of big boards " << fill * 100 << " % filled";
    }
    EXPECT_GE(largest, largestBefore) << "its largest board has " << largest << " squares, " << packBefore << "'s "
                                      << largestBefore;
    largestBefore = largest;
    packBefore = pack.name;
  }
}

// A solved picture shows its painted shape clearly apart from its background — the commonest
// blank colour along the picture's edge: darker on a pale background, by a contrast ratio of 1.5
// over the shape's squares and 1.2 for its commonest colour; lighter on a night sky.
constexpr double kDarkBackground = 0.2, kLeastShapeContrast = 1.5, kLeastMainColourContrast = 1.2;

double Luminance(const tp::Color& c) {
  const auto linear = [](float v) {
    const double byte = std::round(std::clamp(v, 0.0f, 1.0f) * 255.0) / 255.0;
    return byte <= 0.04045 ? byte / 12.92 : std::pow((byte + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

TEST(CatalogueRules, SolvedPicturesShowThePaintedShapeClearlyApartFromTheBackground) {
  for (const ShippedPack& pack : ShippedPacks()) {
    for (size_t i = 0; i + 1 < pack.pictures.size(); i += 2) {
      const tp::Picture& puzzle = pack.pictures[i];
      const tp::Picture& result = pack.pictures[i + 1];
      SCOPED_TRACE(pack.name + "/" + result.name);
      ASSERT_EQ(puzzle.pixels.size(), result.pixels.size());
      std::map<double, int> edgeBlank, painted;  // by luminance, which tells the palette's colours apart
      double paintedSum = 0;
      int paintedCount = 0;
      for (int y = 0; y < puzzle.height; ++y)
        for (int x = 0; x < puzzle.width; ++x) {
          const size_t at = static_cast<size_t>(y * puzzle.width + x);
          const bool solid = Luminance(puzzle.pixels[at]) < 0.5;
          const double light = Luminance(result.pixels[at]);
          if (solid) {
            ++painted[light];
            paintedSum += light;
            ++paintedCount;
          } else if (x == 0 || y == 0 || x == puzzle.width - 1 || y == puzzle.height - 1) {
            ++edgeBlank[light];
          }
        }
      if (edgeBlank.empty() || paintedCount == 0) continue;
      const auto commonest = [](const std::map<double, int>& counts) {
        return std::max_element(counts.begin(), counts.end(),
                                [](const auto& a, const auto& b) { return a.second < b.second; })->first;
      };
      const double sky = commonest(edgeBlank), shape = paintedSum / paintedCount, main = commonest(painted);
      if (sky >= kDarkBackground) {
        EXPECT_LT(shape, sky) << "the painted shape is lighter than its pale background";
        EXPECT_GE(Contrast(sky, main), kLeastMainColourContrast) << "its commonest colour is pale on a pale background";
      }
      EXPECT_GE(Contrast(sky, shape), kLeastShapeContrast) << "the painted shape hardly stands apart";
    }
  }
}

// The hard tier's reasoning: line logic helped by contradictions, never by a guess. Each open
// square is tried as solid and as empty with line logic; a try that breaks a line decides the
// square the other way.
constexpr int kHardTierSquares = 25 * 25;
constexpr double kHardTierMedianRounds = 6;

// Line logic over every line until nothing changes; false when a line cannot be filled.
bool Propagate(const Clues& clues, std::vector<Cell>& board) {
  const int w = clues.width, h = clues.height;
  for (bool changed = true; changed;) {
    changed = false;
    for (int i = 0; i < h + w; ++i) {
      const bool row = i < h;
      const int index = row ? i : i - h, length = row ? w : h;
      std::vector<Cell> line(static_cast<size_t>(length));
      const auto at = [&](int k) -> Cell& {
        return board[static_cast<size_t>(row ? index * w + k : k * w + index)];
      };
      for (int k = 0; k < length; ++k) line[static_cast<size_t>(k)] = at(k);
      const std::vector<int>& clue = row ? clues.rows[static_cast<size_t>(index)] : clues.columns[static_cast<size_t>(index)];
      if (!tp::solver::SolveLine(clue, line)) return false;
      for (int k = 0; k < length; ++k)
        if (at(k) != line[static_cast<size_t>(k)]) at(k) = line[static_cast<size_t>(k)], changed = true;
    }
  }
  return true;
}

// Whether line logic with contradictions decides every square.
bool SolvedByContradictions(const Clues& clues) {
  std::vector<Cell> board(static_cast<size_t>(clues.width * clues.height), Cell::Unknown);
  if (!Propagate(clues, board)) return false;
  for (bool progress = true; progress;) {
    progress = false;
    for (size_t square = 0; square < board.size(); ++square) {
      if (board[square] != Cell::Unknown) continue;
      for (const Cell tried : {Cell::Solid, Cell::Empty}) {
        std::vector<Cell> trial = board;
        trial[square] = tried;
        if (Propagate(clues, trial)) continue;
        board[square] = tried == Cell::Solid ? Cell::Empty : Cell::Solid;
        if (!Propagate(clues, board)) return false;
        progress = true;
        break;
      }
    }
  }
  return std::find(board.begin(), board.end(), Cell::Unknown) == board.end();
}

TEST(CatalogueRules, ContradictionsSolveWhatLineLogicLeavesOpenButNeverGuess) {
  struct Case {
    const char* picture;
    bool lineLogic, contradictions;
  };
  for (const Case& c : {Case{"#.#..\n..#.#\n##...\n.#.##\n...#.\n", false, true},
                        Case{"..###\n.##.#\n##.##\n#.##.\n#....\n", true, true},
                        Case{"#.\n.#\n", false, false}}) {  // two solutions: only a guess picks one
    const Clues clues = tp::solver::CluesOfGrid(*tp::solver::ParseTextGrid(c.picture));
    EXPECT_EQ(tp::solver::Solve(clues).solvedByLineLogic, c.lineLogic) << c.picture;
    EXPECT_EQ(SolvedByContradictions(clues), c.contradictions) << c.picture;
  }
}

// Packs with boards of 25 x 25 or more: every level unique and solved without a guess, at least
// half beyond line logic alone, and the line-solvable ones a median of 6 rounds or more.
TEST(CatalogueRules, HardTierPacksNeedDeeperReasoningButNeverAGuess) {
  for (const ShippedPack& pack : ShippedPacks()) {
    int largest = 0;
    for (size_t i = 0; i < pack.pictures.size(); i += 2)
      largest = std::max(largest, pack.pictures[i].width * pack.pictures[i].height);
    if (largest < kHardTierSquares) continue;
    SCOPED_TRACE(pack.name);
    std::vector<int> lineRounds;
    for (size_t i = 0; i < pack.pictures.size(); i += 2) {
      const Clues clues = tp::puzzletool::CluesOf(PictureData(pack.pictures[i]));
      const tp::solver::SolveResult result = tp::solver::Solve(clues);
      EXPECT_EQ(result.status, tp::solver::Status::Unique) << pack.pictures[i].name;
      if (result.solvedByLineLogic)
        lineRounds.push_back(LineLogicRounds(clues));
      else
        EXPECT_TRUE(SolvedByContradictions(clues)) << pack.pictures[i].name << " needs a guess";
    }
    EXPECT_LE(2 * lineRounds.size(), pack.Levels()) << lineRounds.size() << " levels need line logic only";
    if (lineRounds.empty()) continue;
    std::sort(lineRounds.begin(), lineRounds.end());
    const size_t middle = lineRounds.size() / 2;
    const double median = lineRounds.size() % 2 ? lineRounds[middle] : (lineRounds[middle - 1] + lineRounds[middle]) / 2.0;
    EXPECT_GE(median, kHardTierMedianRounds) << "line-solvable levels take a median of " << median << " rounds";
  }
}

}  // namespace
