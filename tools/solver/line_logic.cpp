#include "tools/solver/line_logic.h"

#include <algorithm>
#include <cstddef>

namespace tp::solver {
namespace {

// Settles the decided squares at both ends: a solid square that only decided empty squares
// precede must start the next clue number, which fixes that run and the square after it. On
// return [lo, hi) is the open middle and clue numbers [jlo, jhi) are the ones left for it.
bool SettleEnds(std::span<const int> clue, std::span<Cell> line, int& lo, int& hi, int& jlo,
                int& jhi) {
  for (;;) {
    while (lo < hi && line[lo] == Cell::Empty) ++lo;
    if (lo == hi || line[lo] != Cell::Solid) break;
    if (jlo == jhi) return false;
    const int end = lo + clue[jlo];
    if (end > hi) return false;
    for (int p = lo; p < end; ++p) {
      if (line[p] == Cell::Empty) return false;
      line[p] = Cell::Solid;
    }
    if (end < hi) {
      if (line[end] == Cell::Solid) return false;
      line[end] = Cell::Empty;
    }
    lo = end;
    ++jlo;
  }
  for (;;) {
    while (hi > lo && line[hi - 1] == Cell::Empty) --hi;
    if (hi == lo || line[hi - 1] != Cell::Solid) break;
    if (jlo == jhi) return false;
    const int start = hi - clue[jhi - 1];
    if (start < lo) return false;
    for (int p = start; p < hi; ++p) {
      if (line[p] == Cell::Empty) return false;
      line[p] = Cell::Solid;
    }
    if (start > lo) {
      if (line[start - 1] == Cell::Solid) return false;
      line[start - 1] = Cell::Empty;
    }
    hi = start;
    --jhi;
  }
  return true;
}

// A line without a known square: only the overlap of each number's left-most and right-most
// placement is certain (and with no room to spare, the gaps too).
void SolveBlank(std::span<const int> clue, std::span<Cell> line) {
  const int L = static_cast<int>(line.size());
  int need = -1;
  for (int n : clue) need += n + 1;
  const int slack = L - need;
  int left = 0;
  for (int n : clue) {
    for (int p = left + slack; p < left + n; ++p) line[p] = Cell::Solid;
    left += n + 1;
  }
  if (slack == 0) {
    for (Cell& c : line) {
      if (c == Cell::Unknown) c = Cell::Empty;
    }
  }
}

// A decided line: its runs must be the clue.
bool MatchesClue(std::span<const int> clue, std::span<const Cell> line) {
  std::size_t j = 0;
  int run = 0;
  for (Cell c : line) {
    if (c == Cell::Solid) {
      ++run;
      continue;
    }
    if (run > 0) {
      if (j >= clue.size() || clue[j] != run) return false;
      ++j;
      run = 0;
    }
  }
  if (run > 0) {
    if (j >= clue.size() || clue[j] != run) return false;
    ++j;
  }
  return j == clue.size();
}

}  // namespace

bool SolveLineWith(std::span<const int> clue, std::span<Cell> line, LineScratch& scratch) {
  int lo = 0;
  int hi = static_cast<int>(line.size());
  int jlo = 0;
  int jhi = static_cast<int>(clue.size());
  if (!SettleEnds(clue, line, lo, hi, jlo, jhi)) return false;
  const std::span<Cell> middle = line.subspan(lo, hi - lo);
  const std::span<const int> numbers = clue.subspan(jlo, jhi - jlo);
  if (numbers.empty()) {
    for (Cell& c : middle) {
      if (c == Cell::Solid) return false;
      c = Cell::Empty;
    }
    return true;
  }
  int need = -1;
  for (int n : numbers) need += n + 1;
  if (need > static_cast<int>(middle.size())) return false;
  const auto unknown = std::count(middle.begin(), middle.end(), Cell::Unknown);
  if (unknown == 0) return MatchesClue(numbers, middle);
  if (unknown == static_cast<std::ptrdiff_t>(middle.size())) {
    SolveBlank(numbers, middle);
    return true;
  }
  return SolveByBits(numbers, middle, scratch.bits);
}

}  // namespace tp::solver
