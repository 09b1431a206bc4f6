// A clue file as the checker reads it (plain or JSON export, or a text grid), and a check of the
// small ones.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tools/solver/line_solver.h"

namespace {

// Boards small enough to solve within the fuzzer's time for one input.
constexpr size_t kMaxSolvedSide = 12;

void SolveIfSmall(const tp::solver::Clues& clues) {
  if (clues.rows.size() <= kMaxSolvedSide && clues.columns.size() <= kMaxSolvedSide) tp::solver::Solve(clues, 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto clues = tp::solver::ParseClues(text)) SolveIfSmall(*clues);
  if (const auto grid = tp::solver::ParseTextGrid(text)) {
    if (grid->size() <= kMaxSolvedSide && (grid->empty() || grid->front().size() <= kMaxSolvedSide))
      SolveIfSmall(tp::solver::CluesOfGrid(*grid));
  }
  return 0;
}
