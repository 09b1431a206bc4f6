#pragma once
// Line logic: every square of one line that all placements of its clue agree on.

#include <cstdint>
#include <span>
#include <vector>

#include "tools/solver/line_solver.h"

namespace tp::solver {

// Working memory of the line solver, reused between lines so that solving allocates nothing once
// the buffers have grown to the longest line.
struct LineScratch {
  std::vector<int> emptyPrefix;   // emptyPrefix[i] = known-empty squares among 0..i-1
  std::vector<std::uint8_t> fwd;  // fwd[i][j]: squares 0..i-1 hold clue numbers 0..j-1
  std::vector<std::uint8_t> bwd;  // bwd[i][j]: squares i..L-1 hold clue numbers j..k-1
  std::vector<int> solidCover;    // difference array: valid placements covering a square
  std::vector<std::uint8_t> canEmpty;
  std::vector<int> minLen;  // the fewest squares that hold clue numbers 0..j-1
  std::vector<int> maxLen;  // the most squares before the numbers j..k-1 packed at the end

};

// Solves `line` in place (see SolveLine). Decided squares at both ends are settled first and
// cut off, so that a nearly finished line costs little more than reading it.
bool SolveLineWith(std::span<const int> clue, std::span<Cell> line, LineScratch& scratch);

}  // namespace tp::solver
