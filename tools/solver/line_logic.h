#pragma once
// Line logic: every square of one line that all placements of its clue agree on.

#include <span>

#include "tools/solver/line_bits.h"
#include "tools/solver/line_solver.h"

namespace tp::solver {

// Working memory of the line solver, reused between lines so that solving allocates nothing once
// the buffers have grown to the longest line.
struct LineScratch {
  LineBits bits;
};

// Solves `line` in place (see SolveLine). Decided squares at both ends are settled first and
// cut off, so that a nearly finished line costs little more than reading it.
bool SolveLineWith(std::span<const int> clue, std::span<Cell> line, LineScratch& scratch);

}  // namespace tp::solver
