// The nonogram solver: the line solver's deductions, and counting solutions (none, one,
// several) with and without search.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tools/solver/board_search.h"
#include "tools/solver/clause_search.h"
#include "tools/solver/line_solver.h"

namespace {
using namespace tp::solver;

// Line text: '?' unknown, '#' solid, '.' empty.
std::vector<Cell> LineOf(const std::string& text) {
  std::vector<Cell> line;
  for (char c : text) line.push_back(c == '#' ? Cell::Solid : c == '.' ? Cell::Empty : Cell::Unknown);
  return line;
}

std::string TextOf(const std::vector<Cell>& line) {
  std::string text;
  for (Cell c : line) text += c == Cell::Solid ? '#' : c == Cell::Empty ? '.' : '?';
  return text;
}

Grid GridOf(const std::vector<std::string>& rows) {
  Grid grid;
  for (const auto& row : rows) {
    std::vector<bool> r;
    for (char c : row) r.push_back(c == '#');
    grid.push_back(r);
  }
  return grid;
}

struct LineCase {
  std::vector<int> clue;
  std::string before;
  std::optional<std::string> after;  // nothing = contradiction
};

// Shown in test names: "clue 1,3 on ?????#?".
void PrintTo(const LineCase& c, std::ostream* os) {
  *os << "clue " << (c.clue.empty() ? "(empty)" : "");
  for (size_t i = 0; i < c.clue.size(); ++i) *os << (i ? "," : "") << c.clue[i];
  *os << " on " << c.before;
}

class LineSolverTable : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineSolverTable, Deduces) {
  const LineCase& c = GetParam();
  std::vector<Cell> line = LineOf(c.before);
  const bool ok = SolveLine(c.clue, line);
  if (!c.after) {
    EXPECT_FALSE(ok) << c.before << " should contradict";
  } else {
    ASSERT_TRUE(ok) << c.before;
    EXPECT_EQ(TextOf(line), *c.after) << "from " << c.before;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineSolverTable,
    ::testing::Values(
        LineCase{{3}, "?????", "??#??"},        // overlap of left-most and right-most
        LineCase{{5}, "?????", "#####"},        // a clue that fills its line
        LineCase{{}, "????", "...."},           // empty clue: every square empty
        LineCase{{1, 1}, "???", "#.#"},         // exact fit with a gap
        LineCase{{2, 2}, "?????", "##.##"},
        LineCase{{2, 1}, "??????", "??????"},   // nothing forced
        LineCase{{2}, "#????", "##..."},        // a solid at the edge anchors the run
        LineCase{{1}, "??#??", "..#.."},        // the one run is found: the rest is empty
        LineCase{{3}, "?.???", "..###"},        // the run cannot fit before the gap
        LineCase{{2}, "?#??", "?#?."},          // the run reaches at most square 2
        LineCase{{1, 3}, "?????#?", "????##?"},  // the 3 covers square 5: start 3 or 4
        LineCase{{1, 3}, "#????#?", "#..?##?"},  // the 1 sits at square 0
        LineCase{{3}, "#.#", std::nullopt},     // contradictions
        LineCase{{}, "?#?", std::nullopt},
        LineCase{{4}, "???", std::nullopt},
        LineCase{{1}, "#?#", std::nullopt},
        LineCase{{1, 1}, "##?", std::nullopt},
        // Lines longer than 64 squares: runs and gaps across machine words.
        LineCase{{100}, std::string(20, '?') + "." + std::string(109, '?'),
                 std::string(21, '.') + std::string(9, '?') + std::string(91, '#') + std::string(9, '?')},
        LineCase{{64, 64}, std::string(129, '?'), std::string(64, '#') + "." + std::string(64, '#')},
        LineCase{{70}, std::string(40, '?') + "." + std::string(59, '?') + "." + std::string(29, '?'),
                 std::nullopt}));

// Every clue and every state of every line up to 6 squares, against trying every filling of
// the line: the short cuts for settled ends, blank lines and decided lines must agree with the
// full deduction.
TEST(LineSolver, AgreesWithTryingEveryFilling) {
  int mismatches = 0;
  for (int L = 1; L <= 6; ++L) {
    // The fillings of the line by their clue; a clue too long for the line has none.
    std::map<std::vector<int>, std::vector<int>> fillings{{{L + 1}, {}}};
    for (int m = 0; m < (1 << L); ++m) {
      std::vector<int> runs;
      int run = 0;
      for (int i = 0; i <= L; ++i) {
        if (i < L && ((m >> i) & 1)) ++run;
        else if (run > 0) runs.push_back(run), run = 0;
      }
      fillings[runs].push_back(m);
    }
    int states = 1;
    for (int i = 0; i < L; ++i) states *= 3;
    for (const auto& [clue, masks] : fillings) {
      for (int s = 0; s < states; ++s) {
        std::string text;
        for (int i = 0, t = s; i < L; ++i, t /= 3) text += "?.#"[t % 3];
        int canSolid = 0;
        int canEmpty = 0;
        bool any = false;
        for (int m : masks) {
          bool fits = true;
          for (int i = 0; i < L; ++i) fits = fits && text[i] != (((m >> i) & 1) ? '.' : '#');
          if (!fits) continue;
          any = true;
          canSolid |= m;
          canEmpty |= ~m;
        }
        std::optional<std::string> want;
        if (any) {
          want.emplace();
          for (int i = 0; i < L; ++i) {
            const bool solid = (canSolid >> i) & 1;
            const bool empty = (canEmpty >> i) & 1;
            *want += solid && empty ? '?' : solid ? '#' : '.';
          }
        }
        std::vector<Cell> line = LineOf(text);
        const bool ok = SolveLine(clue, line);
        if (ok != want.has_value() || (ok && TextOf(line) != *want)) {
          if (++mismatches <= 5) ADD_FAILURE() << ::testing::PrintToString(LineCase{clue, text, want});
        }
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(LineSolver, KnownSquaresStayAsTheyAre) {
  std::vector<Cell> line = LineOf("#.#.#");
  ASSERT_TRUE(SolveLine(std::vector<int>{1, 1, 1}, line));
  EXPECT_EQ(TextOf(line), "#.#.#");
}

TEST(Solve, UniqueByLineLogic) {
  const Grid picture = GridOf({".#.", "###", ".#."});
  const SolveResult r = Solve(CluesOfGrid(picture));
  EXPECT_EQ(r.status, Status::Unique);
  ASSERT_EQ(r.solutions.size(), 1u);
  EXPECT_EQ(r.solutions[0], picture);
  EXPECT_TRUE(r.solvedByLineLogic);
  EXPECT_EQ(r.undecidedAfterLineLogic, 0);
  EXPECT_EQ(r.searchNodes, 0);
}

TEST(Solve, CheckerPatternHasTwoSolutions) {
  Clues clues{2, 2, {{1}, {1}}, {{1}, {1}}};
  const SolveResult r = Solve(clues);
  EXPECT_EQ(r.status, Status::Several);
  ASSERT_EQ(r.solutions.size(), 2u);
  EXPECT_NE(r.solutions[0], r.solutions[1]);
  const std::set<Grid> found(r.solutions.begin(), r.solutions.end());
  EXPECT_TRUE(found.count(GridOf({"#.", ".#"})));
  EXPECT_TRUE(found.count(GridOf({".#", "#."})));
  EXPECT_FALSE(r.solvedByLineLogic);
  EXPECT_EQ(r.undecidedAfterLineLogic, 4);
}

TEST(Solve, CountsUpToTheLimit) {
  // Every permutation matrix of 3 x 3 fits: six solutions.
  Clues clues{3, 3, {{1}, {1}, {1}}, {{1}, {1}, {1}}};
  const SolveResult three = Solve(clues, 3);
  EXPECT_EQ(three.status, Status::Several);
  EXPECT_EQ(three.solutions.size(), 3u);
  EXPECT_EQ(std::set<Grid>(three.solutions.begin(), three.solutions.end()).size(), 3u);
  EXPECT_EQ(Solve(clues, 10).solutions.size(), 6u);
  for (const Grid& g : Solve(clues, 10).solutions) {
    const Clues back = CluesOfGrid(g);
    EXPECT_EQ(back.rows, clues.rows);
    EXPECT_EQ(back.columns, clues.columns);
  }
}

TEST(Solve, UniqueOnlyWithSearch) {
  // Line logic alone stalls on this picture; probing and search show it has one solution.
  const Grid picture = GridOf({"..##.", ".###.", "#...#", ".##.#", "#...."});
  const SolveResult r = Solve(CluesOfGrid(picture));
  EXPECT_EQ(r.status, Status::Unique);
  ASSERT_EQ(r.solutions.size(), 1u);
  EXPECT_EQ(r.solutions[0], picture);
  EXPECT_FALSE(r.solvedByLineLogic);
  EXPECT_GT(r.undecidedAfterLineLogic, 0);
}

// A probe can finish the board both ways in one step; the limit still holds.
TEST(Solve, NeverReturnsMoreSolutionsThanAsked) {
  const Clues clues{3, 10, {{1}, {1}, {}, {1}, {1, 1}, {1}, {}, {1, 1}, {}, {1}},
                    {{2, 1, 1}, {1, 1}, {1, 1, 1}}};
  for (int limit : {1, 2, 3}) {
    const SolveResult r = Solve(clues, limit);
    EXPECT_EQ(r.solutions.size(), static_cast<size_t>(limit)) << "limit " << limit;
    EXPECT_EQ(r.status, limit == 1 ? Status::Unique : Status::Several);
  }
}

// Random small pictures: every solution fits the clues, none repeats, the limit holds, and the
// picture itself is among them when the limit allows all of them.
TEST(Solve, SolutionsOfRandomPicturesFitTheirClues) {
  std::mt19937 rng(5);
  for (int round = 0; round < 300; ++round) {
    const int w = 2 + static_cast<int>(rng() % 9);
    const int h = 2 + static_cast<int>(rng() % 9);
    Grid picture(h, std::vector<bool>(w));
    for (auto& row : picture)
      for (int x = 0; x < w; ++x) row[x] = rng() % 2;
    const Clues clues = CluesOfGrid(picture);
    const int limit = 1 + round % 3;
    const SolveResult r = Solve(clues, limit);
    ASSERT_FALSE(r.solutions.empty()) << GridToText(picture);
    EXPECT_LE(r.solutions.size(), static_cast<size_t>(limit)) << GridToText(picture);
    EXPECT_EQ(std::set<Grid>(r.solutions.begin(), r.solutions.end()).size(), r.solutions.size());
    for (const Grid& g : r.solutions) {
      EXPECT_EQ(CluesOfGrid(g).rows, clues.rows) << GridToText(g);
      EXPECT_EQ(CluesOfGrid(g).columns, clues.columns) << GridToText(g);
    }
    if (r.solutions.size() < static_cast<size_t>(limit)) {
      EXPECT_NE(std::find(r.solutions.begin(), r.solutions.end(), picture), r.solutions.end());
    }
  }
}

// Boards too big to write out as clauses are searched square by square with probing: on the
// same puzzles both searches find as many solutions.
TEST(Solve, SquareBySquareSearchAgreesWithClauseSearch) {
  std::mt19937 rng(11);
  for (int round = 0; round < 200; ++round) {
    const int w = 2 + static_cast<int>(rng() % 8);
    const int h = 2 + static_cast<int>(rng() % 8);
    Grid picture(h, std::vector<bool>(w));
    for (auto& row : picture)
      for (int x = 0; x < w; ++x) row[x] = rng() % 100 < 55;
    const Clues clues = CluesOfGrid(picture);
    const int limit = 1 + round % 4;
    BoardSearch squares(w, h, clues.rows, clues.columns, limit);
    squares.SetClauseLimit(0);
    ASSERT_TRUE(squares.SolveByLineLogic());
    squares.Search();
    EXPECT_EQ(squares.Solutions().size(), Solve(clues, limit).solutions.size()) << GridToText(picture);
  }
}

// Dominoes down a diagonal that only a view of the whole board places (11 x 11).
TEST(Solve, DominoChainIsUniqueThroughSearch) {
  const Grid picture = GridOf({"........###", "..........#", "......###.#", "........#..",
                               "....###.#..", "......#....", "..###.#....", "....#......",
                               "..#.#......", "..#........", "..#........"});
  const SolveResult r = Solve(CluesOfGrid(picture));
  EXPECT_EQ(r.status, Status::Unique);
  ASSERT_EQ(r.solutions.size(), 1u);
  EXPECT_EQ(r.solutions[0], picture);
  EXPECT_FALSE(r.solvedByLineLogic);
}

TEST(Solve, LineLogicAloneLeavesWhatItCannotDecide) {
  const Grid picture = GridOf({"..##.", ".###.", "#...#", ".##.#", "#...."});
  const std::optional<std::vector<Cell>> board = SolveByLineLogic(CluesOfGrid(picture));
  ASSERT_TRUE(board.has_value());
  ASSERT_EQ(board->size(), 25u);
  const auto open = std::count(board->begin(), board->end(), Cell::Unknown);
  EXPECT_EQ(open, Solve(CluesOfGrid(picture)).undecidedAfterLineLogic);
  for (size_t i = 0; i < board->size(); ++i) {
    if ((*board)[i] != Cell::Unknown) {
      EXPECT_EQ((*board)[i] == Cell::Solid, picture[i / 5][i % 5]) << i;
    }
  }
  EXPECT_EQ(SolveByLineLogic(CluesOfGrid(GridOf({"#.", ".#"})))->size(), 4u);
  EXPECT_FALSE(SolveByLineLogic(Clues{2, 2, {{2}, {}}, {{2}, {}}}).has_value());
}

TEST(Solve, ContradictionsHaveNoSolution) {
  EXPECT_EQ(Solve(Clues{2, 2, {{3}, {}}, {{1}, {1}}}).status, Status::None);      // longer than its line
  EXPECT_EQ(Solve(Clues{3, 1, {{1, 2}}, {{1}, {}, {1}}}).status, Status::None);   // 1+1+2 > 3
  EXPECT_EQ(Solve(Clues{2, 2, {{2}, {}}, {{1}, {}}}).status, Status::None);       // sums differ
  EXPECT_EQ(Solve(Clues{2, 2, {{2}, {}}, {{2}, {}}}).status, Status::None);       // fits, but crosses
  EXPECT_EQ(Solve(Clues{2, 2, {{-1}, {}}, {{}, {}}}).status, Status::None);       // negative
  EXPECT_EQ(Solve(Clues{2, 2, {{1}}, {{1}, {}}}).status, Status::None);           // too few rows
  EXPECT_EQ(Solve(Clues{0, 0, {}, {}}).status, Status::None);                     // no squares
  const SolveResult r = Solve(Clues{2, 2, {{2}, {}}, {{2}, {}}});
  EXPECT_TRUE(r.solutions.empty());
  EXPECT_FALSE(r.solvedByLineLogic);
}

TEST(Solve, EmptyLines) {
  const SolveResult blank = Solve(Clues{4, 3, {{}, {}, {}}, {{}, {}, {}, {}}});
  EXPECT_EQ(blank.status, Status::Unique);
  EXPECT_TRUE(blank.solvedByLineLogic);
  EXPECT_EQ(blank.solutions[0], Grid(3, std::vector<bool>(4, false)));
  // A "0" clue is an empty line too.
  EXPECT_EQ(Solve(Clues{2, 2, {{0}, {2}}, {{1}, {0, 1}}}).solutions.at(0), GridOf({"..", "##"}));
  // Empty rows between solid ones.
  const Grid picture = GridOf({"#..#", "....", ".##.", "...."});
  const SolveResult r = Solve(CluesOfGrid(picture));
  EXPECT_EQ(r.status, Status::Unique);
  EXPECT_EQ(r.solutions.at(0), picture);
}

TEST(ClauseSearch, FindsEveryAssignmentOnceAndProvesTheRestImpossible) {
  // Exactly one of four variables: four assignments, then none.
  ClauseSearch one;
  for (int i = 0; i < 4; ++i) one.NewVariable();
  one.AddClause({ClauseSearch::Positive(0), ClauseSearch::Positive(1), ClauseSearch::Positive(2),
                 ClauseSearch::Positive(3)});
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b) one.AddClause({ClauseSearch::Negative(a), ClauseSearch::Negative(b)});
  std::set<int> found;
  while (one.Solve()) {
    int chosen = -1;
    for (int i = 0; i < 4; ++i) {
      if (one.ModelValue(i)) chosen = i;
    }
    ASSERT_TRUE(found.insert(chosen).second);
    one.AddClause({ClauseSearch::Negative(chosen)});
  }
  EXPECT_EQ(found.size(), 4u);

  // Five pigeons in four holes: only learning through many conflicts shows there is no way.
  ClauseSearch pigeons;
  const auto in = [](int pigeon, int hole) { return pigeon * 4 + hole; };
  for (int i = 0; i < 20; ++i) pigeons.NewVariable();
  for (int p = 0; p < 5; ++p) {
    std::vector<int> somewhere;
    for (int hole = 0; hole < 4; ++hole) somewhere.push_back(ClauseSearch::Positive(in(p, hole)));
    pigeons.AddClause(somewhere);
  }
  for (int hole = 0; hole < 4; ++hole)
    for (int p = 0; p < 5; ++p)
      for (int q = p + 1; q < 5; ++q)
        pigeons.AddClause({ClauseSearch::Negative(in(p, hole)), ClauseSearch::Negative(in(q, hole))});
  EXPECT_FALSE(pigeons.Solve());
  EXPECT_FALSE(pigeons.Solve());
}

TEST(Clues, OfAGrid) {
  const Clues c = CluesOfGrid(GridOf({"##", ".#"}));
  EXPECT_EQ(c.width, 2);
  EXPECT_EQ(c.height, 2);
  EXPECT_EQ(c.rows, (std::vector<std::vector<int>>{{2}, {1}}));
  EXPECT_EQ(c.columns, (std::vector<std::vector<int>>{{1}, {2}}));
}

TEST(Clues, ParsesBothExportFormats) {
  const std::string plain = "width 2\nheight 2\nrows\n2\n1\n\ncolumns\n1\n2\n";
  const std::optional<Clues> a = ParseClues(plain);
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a->width, 2);
  EXPECT_EQ(a->height, 2);
  EXPECT_EQ(a->rows, (std::vector<std::vector<int>>{{2}, {1}}));
  EXPECT_EQ(a->columns, (std::vector<std::vector<int>>{{1}, {2}}));

  const std::optional<Clues> b = ParseClues(R"({"ver":[[2],[1]],"hor":[[1],[2]]})");
  ASSERT_TRUE(b.has_value());
  EXPECT_EQ(b->rows, a->rows);
  EXPECT_EQ(b->columns, a->columns);
  EXPECT_EQ(b->width, 2);

  // Empty clues: an empty line in format 1, [] in format 2.
  const std::optional<Clues> c = ParseClues("width 3\nheight 2\nrows\n\n1,1\n\ncolumns\n1\n\n1\n");
  ASSERT_TRUE(c.has_value());
  EXPECT_EQ(c->rows, (std::vector<std::vector<int>>{{}, {1, 1}}));
  EXPECT_EQ(c->columns, (std::vector<std::vector<int>>{{1}, {}, {1}}));
  EXPECT_EQ(ParseClues(R"({"ver":[[],[1,1]],"hor":[[1],[],[1]]})")->columns, c->columns);

  std::string error;
  EXPECT_FALSE(ParseClues("width x\n", &error).has_value());
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(ParseClues("width 2\nheight 2\nrows\n2\ncolumns\n1\n2\n").has_value());
  EXPECT_FALSE(ParseClues(R"({"ver":[[2],[1]]})").has_value());
  EXPECT_FALSE(ParseClues(R"({"ver":[[2],[1x]],"hor":[]})").has_value());
}

// Both formats refuse sides over 1000 squares before anything is allocated for the board.
TEST(Clues, SidesOverAThousandSquaresAreRefused) {
  const auto json = [](int rows, int columns) {
    std::string text = "{\"ver\":[";
    for (int i = 0; i < rows; ++i) text += i ? ",[]" : "[]";
    text += "],\"hor\":[";
    for (int i = 0; i < columns; ++i) text += i ? ",[]" : "[]";
    return text + "]}";
  };
  std::string error;
  EXPECT_TRUE(ParseClues(json(1000, 1000)).has_value());
  EXPECT_FALSE(ParseClues(json(100000, 100000), &error).has_value());
  EXPECT_NE(error.find("1000"), std::string::npos) << error;
  EXPECT_FALSE(ParseClues(json(2, 1001)).has_value());
  EXPECT_FALSE(ParseClues("width 1001\nheight 1\nrows\n\ncolumns\n", &error).has_value());
  EXPECT_NE(error.find("1000"), std::string::npos) << error;
}

TEST(Clues, TextGrid) {
  const std::optional<Grid> g = ParseTextGrid("#.#\n.#\n");
  ASSERT_TRUE(g.has_value());
  EXPECT_EQ(*g, GridOf({"#.#", ".#."}));
  EXPECT_EQ(GridToText(*g), "#.#\n.#.\n");
  EXPECT_FALSE(ParseTextGrid("\n\n").has_value());
}

}  // namespace
