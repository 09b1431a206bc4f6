#pragma once
// Line logic on sets of squares held as bits, 64 squares a machine word: the same prefix and
// suffix reasoning as a square-by-square dynamic programme, a clue number at a time.

#include <cstdint>
#include <span>
#include <vector>

#include "tools/solver/line_solver.h"

namespace tp::solver {

// Working memory, reused between lines.
struct LineBits {
  std::vector<std::uint64_t> ends[2];    // per direction: [j] = prefix lengths that hold numbers 0..j-1
  std::vector<std::uint64_t> starts[2];  // per direction: [j] = where number j may start
  std::vector<std::uint64_t> notSolid[2];
  std::vector<std::uint64_t> notEmpty[2];
  std::vector<std::uint64_t> gapAfter, run, part, seed, solid, empty;
  std::vector<int> reversedClue;
};

// Every square of `line` that all placements of `clue` (at least one number) agree on. False
// when no placement fits.
bool SolveByBits(std::span<const int> clue, std::span<Cell> line, LineBits& s);

}  // namespace tp::solver
