#include "tools/solver/line_bits.h"

#include <algorithm>
#include <cstddef>

namespace tp::solver {
namespace {

using Word = std::uint64_t;

// dst[x] = src[x - d]; dst may be src.
void ShiftUp(const Word* src, Word* dst, int n, int d) {
  const int w = d / 64;
  const int b = d % 64;
  for (int i = n - 1; i >= 0; --i) {
    const int a = i - w;
    Word v = 0;
    if (a >= 0) {
      v = src[a] << b;
      if (b != 0 && a >= 1) v |= src[a - 1] >> (64 - b);
    }
    dst[i] = v;
  }
}

// dst[x] = src[x + d]; dst may be src.
void ShiftDown(const Word* src, Word* dst, int n, int d) {
  const int w = d / 64;
  const int b = d % 64;
  for (int i = 0; i < n; ++i) {
    const int a = i + w;
    Word v = 0;
    if (a < n) {
      v = src[a] >> b;
      if (b != 0 && a + 1 < n) v |= src[a + 1] << (64 - b);
    }
    dst[i] = v;
  }
}

// out[x] = seeds[x] | (out[x - 1] & through[x]): each seed carried upwards while `through`
// holds. Adding the seeds to the runs they sit in carries each run's lowest seed to its top.
void Spread(const Word* seeds, const Word* through, Word* out, int n) {
  Word carry = 0;
  for (int i = 0; i < n; ++i) {
    const Word y = seeds[i];
    const Word t = through[i] | y;
    const Word sum = t + y;
    const Word withCarry = sum + carry;
    carry = static_cast<Word>(sum < t) | static_cast<Word>(withCarry < sum);
    out[i] = ((withCarry ^ t) & t) | y;
  }
}

Word Reverse(Word x) {
  x = ((x >> 1) & 0x5555555555555555ULL) | ((x & 0x5555555555555555ULL) << 1);
  x = ((x >> 2) & 0x3333333333333333ULL) | ((x & 0x3333333333333333ULL) << 2);
  x = ((x >> 4) & 0x0F0F0F0F0F0F0F0FULL) | ((x & 0x0F0F0F0F0F0F0F0FULL) << 4);
  return __builtin_bswap64(x);
}

// dst[x] = src[bits - 1 - x] for x < bits.
void Mirror(const Word* src, Word* dst, int n, int bits) {
  for (int i = 0; i < n; ++i) dst[i] = Reverse(src[n - 1 - i]);
  ShiftDown(dst, dst, n, 64 * n - bits);
}

// dst[x] &= src[x + d]; src may be dst.
void AndShiftedDown(const Word* src, Word* dst, int n, int d) {
  const int w = d / 64;
  const int b = d % 64;
  for (int i = 0; i < n; ++i) {
    const int a = i + w;
    Word v = 0;
    if (a < n) {
      v = src[a] >> b;
      if (b != 0 && a + 1 < n) v |= src[a + 1] << (64 - b);
    }
    dst[i] &= v;
  }
}

// out[p] = squares p .. p + len - 1 are all in `open` (which holds nothing past the line): runs
// of the lengths of len's binary digits, each checked by doubling the one before.
void RunsFrom(const Word* open, int len, Word* out, Word* part, int n) {
  std::copy(open, open + n, part);
  std::fill(out, out + n, ~Word{0});
  int partLen = 1;
  int outLen = 0;
  for (int rest = len;;) {
    if (rest & 1) {
      AndShiftedDown(part, out, n, outLen);
      outLen += partLen;
    }
    rest >>= 1;
    if (rest == 0) break;
    AndShiftedDown(part, part, n, partLen);
    partLen *= 2;
  }
}

// One direction of the line: ends[j] bit t = squares 0..t-1 can hold exactly numbers 0..j-1
// (t = 0 .. L), starts[j] bit p = number j can start at square p with the numbers before it
// placed and its own squares free of empty ones.
void Prefixes(std::span<const int> clue, const Word* notSolid, const Word* notEmpty, int n,
              LineBits& s, std::vector<Word>& ends, std::vector<Word>& starts) {
  const int k = static_cast<int>(clue.size());
  ends.assign(static_cast<std::size_t>(k + 1) * n, 0);
  starts.assign(static_cast<std::size_t>(k) * n, 0);
  s.gapAfter.resize(n);
  s.part.resize(n);
  s.run.resize(n);
  Word* gap = s.gapAfter.data();  // bit t: square t - 1 may be empty
  ShiftUp(notSolid, gap, n, 1);
  s.seed.assign(n, 0);
  s.seed[0] = 1;  // the empty prefix holds no numbers
  Spread(s.seed.data(), gap, ends.data(), n);
  for (int j = 0; j < k; ++j) {
    Word* start = starts.data() + static_cast<std::size_t>(j) * n;
    const Word* before = ends.data() + static_cast<std::size_t>(j) * n;
    ShiftUp(before, start, n, 1);
    for (int i = 0; i < n; ++i) start[i] &= gap[i];
    if (j == 0) start[0] |= 1;
    RunsFrom(notEmpty, clue[j], s.run.data(), s.part.data(), n);
    for (int i = 0; i < n; ++i) start[i] &= s.run[i];
    ShiftUp(start, s.part.data(), n, clue[j]);
    Spread(s.part.data(), gap, ends.data() + static_cast<std::size_t>(j + 1) * n, n);
  }
}

}  // namespace

bool SolveByBits(std::span<const int> clue, std::span<Cell> line, LineBits& s) {
  const int L = static_cast<int>(line.size());
  const int k = static_cast<int>(clue.size());
  const int bits = L + 1;
  const int n = (bits + 63) / 64;
  for (int d = 0; d < 2; ++d) {
    s.notSolid[d].assign(n, 0);
    s.notEmpty[d].assign(n, 0);
  }
  for (int p = 0; p < L; ++p) {
    const Word bit = Word{1} << (p % 64);
    const Word mirrored = Word{1} << ((L - 1 - p) % 64);
    if (line[p] != Cell::Solid) {
      s.notSolid[0][p / 64] |= bit;
      s.notSolid[1][(L - 1 - p) / 64] |= mirrored;
    }
    if (line[p] != Cell::Empty) {
      s.notEmpty[0][p / 64] |= bit;
      s.notEmpty[1][(L - 1 - p) / 64] |= mirrored;
    }
  }
  Prefixes(clue, s.notSolid[0].data(), s.notEmpty[0].data(), n, s, s.ends[0], s.starts[0]);
  const Word* fullLine = s.ends[0].data() + static_cast<std::size_t>(k) * n;
  if (((fullLine[L / 64] >> (L % 64)) & 1) == 0) return false;
  s.reversedClue.assign(clue.rbegin(), clue.rend());
  Prefixes(s.reversedClue, s.notSolid[1].data(), s.notEmpty[1].data(), n, s, s.ends[1],
           s.starts[1]);

  // Solid where a placement of some number covers the square: number j starting at p with the
  // numbers after it placed from the other end, which mirrored starts at L - p - clue[j].
  s.solid.assign(n, 0);
  s.empty.assign(n, 0);
  Word* place = s.run.data();
  Word* spread = s.part.data();
  for (int j = 0; j < k; ++j) {
    const int len = clue[j];
    const Word* other = s.starts[1].data() + static_cast<std::size_t>(k - 1 - j) * n;
    Mirror(other, place, n, bits);
    ShiftDown(place, place, n, len);
    const Word* start = s.starts[0].data() + static_cast<std::size_t>(j) * n;
    for (int i = 0; i < n; ++i) place[i] &= start[i];
    for (int have = 1; have < len;) {
      const int step = std::min(have, len - have);
      ShiftUp(place, spread, n, step);
      for (int i = 0; i < n; ++i) place[i] |= spread[i];
      have += step;
    }
    for (int i = 0; i < n; ++i) s.solid[i] |= place[i];
  }
  // Empty where the numbers before it and the numbers after it share the clue between them.
  for (int j = 0; j <= k; ++j) {
    const Word* other = s.ends[1].data() + static_cast<std::size_t>(k - j) * n;
    Mirror(other, place, n, bits);
    ShiftDown(place, place, n, 1);
    const Word* before = s.ends[0].data() + static_cast<std::size_t>(j) * n;
    for (int i = 0; i < n; ++i) s.empty[i] |= place[i] & before[i];
  }
  for (int i = 0; i < n; ++i) s.empty[i] &= s.notSolid[0][i];

  for (int p = 0; p < L; ++p) {
    const bool solid = (s.solid[p / 64] >> (p % 64)) & 1;
    const bool empty = (s.empty[p / 64] >> (p % 64)) & 1;
    if (!solid && !empty) return false;
    if (solid && !empty) line[p] = Cell::Solid;
    else if (empty && !solid) line[p] = Cell::Empty;
  }
  return true;
}

}  // namespace tp::solver
