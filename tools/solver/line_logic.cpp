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

// The complete line logic by dynamic programming over prefixes and suffixes. A split "the first
// j numbers before square i" is only worked out where it can fit at all (the numbers before i
// packed tight, the others after it packed tight), a band as wide as the line's free room, so a
// long line with many numbers and little room costs O(length + clue count × room).
bool SolveByPlacements(std::span<const int> clue, std::span<Cell> line, LineScratch& s) {
  const int L = static_cast<int>(line.size());
  const int k = static_cast<int>(clue.size());
  const int W = k + 1;

  // Band of split j: squares minLen[j] .. maxLen[j].
  s.minLen.resize(W);
  s.maxLen.resize(W);
  s.minLen[0] = 0;
  for (int j = 1; j <= k; ++j) s.minLen[j] = s.minLen[j - 1] + clue[j - 1] + (j > 1 ? 1 : 0);
  s.maxLen[k] = L;
  for (int j = k - 1; j >= 0; --j) s.maxLen[j] = (j == k - 1 ? L : s.maxLen[j + 1] - 1) - clue[j];
  const int* minLen = s.minLen.data();
  const int* maxLen = s.maxLen.data();

  s.emptyPrefix.assign(L + 1, 0);
  for (int i = 0; i < L; ++i) s.emptyPrefix[i + 1] = s.emptyPrefix[i] + (line[i] == Cell::Empty);
  const int* emptyPrefix = s.emptyPrefix.data();
  const auto placeable = [&](int a, int b) { return emptyPrefix[b] == emptyPrefix[a]; };
  const auto notSolid = [&](int i) { return line[i] != Cell::Solid; };

  // Forward pass over prefixes.
  s.fwd.assign(static_cast<std::size_t>(L + 1) * W, 0);
  std::uint8_t* f = s.fwd.data();
  f[0] = 1;
  int jFirst = 0;
  int jLast = 0;
  for (int i = 1; i <= L; ++i) {
    const bool gapOk = notSolid(i - 1);
    while (jLast < k && minLen[jLast + 1] <= i) ++jLast;
    while (maxLen[jFirst] < i) ++jFirst;
    for (int j = jFirst; j <= jLast; ++j) {
      bool v = gapOk && f[(i - 1) * W + j];
      if (!v && j > 0) {
        const int start = i - clue[j - 1];
        if (start >= 0 && placeable(start, i)) {
          v = start == 0 ? (j == 1) : (notSolid(start - 1) && f[(start - 1) * W + j - 1]);
        }
      }
      f[i * W + j] = v;
    }
  }
  if (!f[L * W + k]) return false;

  // Backward pass over suffixes. Row i + 1 of it is done when row i starts, so the same pass
  // settles what square i may hold: empty when a prefix before it and a suffix after it share
  // the clue split, solid when a valid placement of a clue number starting at i covers it.
  s.bwd.assign(static_cast<std::size_t>(L + 1) * W, 0);
  std::uint8_t* g = s.bwd.data();
  g[L * W + k] = 1;
  s.canEmpty.assign(L, 0);
  s.solidCover.assign(L + 1, 0);
  jFirst = k;
  jLast = k;
  for (int i = L - 1; i >= 0; --i) {
    const bool gapOk = notSolid(i);
    const bool gapBefore = i > 0 && notSolid(i - 1);
    while (jLast > 0 && minLen[jLast] > i) --jLast;
    while (jFirst > 0 && maxLen[jFirst - 1] >= i) --jFirst;
    bool empty = false;
    for (int j = jFirst; j <= jLast; ++j) {
      const bool skip = gapOk && g[(i + 1) * W + j];
      empty = empty || (skip && f[i * W + j]);
      bool placed = false;
      const int end = j < k ? i + clue[j] : L + 1;
      if (end <= L && placeable(i, end)) {
        placed = end == L ? (j == k - 1) : (notSolid(end) && g[(end + 1) * W + j + 1]);
      }
      g[i * W + j] = skip || placed;
      if (placed && (i == 0 ? j == 0 : gapBefore && f[(i - 1) * W + j])) {
        ++s.solidCover[i];
        --s.solidCover[end];
      }
    }
    s.canEmpty[i] = empty;
  }
  int cover = 0;
  for (int i = 0; i < L; ++i) {
    cover += s.solidCover[i];
    const bool solid = cover > 0;
    const bool empty = s.canEmpty[i] != 0;
    if (!solid && !empty) return false;
    if (solid && !empty) line[i] = Cell::Solid;
    else if (empty && !solid) line[i] = Cell::Empty;
  }
  return true;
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
  return SolveByPlacements(numbers, middle, scratch);
}

}  // namespace tp::solver
