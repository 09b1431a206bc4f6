#include "tools/solver/board_search.h"

#include <algorithm>
#include <span>
#include <utility>

#include "tools/solver/board_clauses.h"

namespace tp::solver {

BoardSearch::BoardSearch(int width, int height, std::vector<std::vector<int>> rows,
                         std::vector<std::vector<int>> columns, int maxSolutions)
    : width_(width), height_(height), maxSolutions_(maxSolutions), clues_(std::move(rows)) {
  for (auto& c : columns) clues_.push_back(std::move(c));
  const std::size_t n = static_cast<std::size_t>(width) * height;
  cells_.assign(n, Cell::Unknown);
  trail_.reserve(n);
  queue_.assign(LineCount(), 0);
  inQueue_.assign(LineCount(), 0);
  before_.resize(std::max(width, height));
  after_.resize(std::max(width, height));
  probeStamp_.assign(n, 0);
  probeValue_.assign(n, Cell::Unknown);
}

bool BoardSearch::SolveByLineLogic() {
  for (int line = 0; line < LineCount(); ++line) Push(line);
  return Propagate();
}

// First in, first out: a line waits while its crossing lines decide more of its squares, and is
// then solved once for all of them (last in, first out solves it again for every square).
void BoardSearch::Push(int line) {
  if (inQueue_[line]) return;
  inQueue_[line] = 1;
  const int n = LineCount();
  queue_[(queueHead_ + queueSize_) % n] = line;
  ++queueSize_;
}

int BoardSearch::Pop() {
  const int line = queue_[queueHead_];
  queueHead_ = (queueHead_ + 1) % LineCount();
  --queueSize_;
  inQueue_[line] = 0;
  return line;
}

void BoardSearch::ClearQueue() {
  while (queueSize_ > 0) Pop();
}

void BoardSearch::Decide(int idx, Cell value) {
  cells_[idx] = value;
  trail_.push_back(idx);
  Push(idx / width_);
  Push(height_ + idx % width_);
}

// Line logic on every queued line until nothing changes; a line goes back on the queue when a
// crossing line decides one of its squares. False on a contradiction, with the queue emptied.
bool BoardSearch::Propagate() {
  while (queueSize_ > 0) {
    const int line = Pop();
    const int len = LineLength(line);
    const std::span<Cell> before(before_.data(), len);
    const std::span<Cell> after(after_.data(), len);
    const int first = Index(line, 0);
    const int step = line < height_ ? 1 : width_;
    for (int p = 0; p < len; ++p) before[p] = cells_[first + p * step];
    std::copy(before.begin(), before.end(), after.begin());
    bool ok = false;
    if (!useCache_ || !cache_.Find(line, after, ok)) {
      ok = SolveLineWith(clues_[line], after, scratch_);
      if (useCache_) cache_.Store(line, after, ok);
    }
    if (!ok) {
      ClearQueue();
      return false;
    }
    for (int p = 0; p < len; ++p) {
      if (after[p] == before[p]) continue;
      const int idx = first + p * step;
      cells_[idx] = after[p];
      trail_.push_back(idx);
      Push(line < height_ ? height_ + p : p);  // the crossing line
    }
  }
  return true;
}

void BoardSearch::Undo(std::size_t mark) {
  while (trail_.size() > mark) {
    cells_[trail_.back()] = Cell::Unknown;
    trail_.pop_back();
  }
}

bool BoardSearch::TryValue(int idx, Cell value) {
  Decide(idx, value);
  return Propagate();
}

// Probes every undecided square both ways, each with line logic: a value that contradicts fixes
// the square to the other one, and squares that both values decide alike hold in every solution
// below this node. Repeats until a whole round settles nothing. Returns false on a contradiction
// or when the solution limit is reached; otherwise `branch` is the square whose probes decided
// the most (-1 when the board is full) and `first` the value that decided more.
bool BoardSearch::Probe(int& branch, Cell& first) {
  const int n = static_cast<int>(cells_.size());
  for (;;) {
    bool changed = false;
    branch = -1;
    long long bestScore = -1;
    for (int idx = 0; idx < n; ++idx) {
      if (cells_[idx] != Cell::Unknown) continue;
      const std::size_t mark = trail_.size();

      const bool solidOk = TryValue(idx, Cell::Solid);
      if (solidOk && Full()) AddSolution();
      const std::uint32_t stamp = ++probeCount_;
      const long long solidDecided = static_cast<long long>(trail_.size() - mark);
      for (std::size_t t = mark; t < trail_.size(); ++t) {
        probeStamp_[trail_[t]] = stamp;
        probeValue_[trail_[t]] = cells_[trail_[t]];
      }
      Undo(mark);
      if (LimitReached()) return false;

      const bool emptyOk = TryValue(idx, Cell::Empty);
      if (emptyOk && Full()) AddSolution();
      if (LimitReached()) return false;
      if (!solidOk && !emptyOk) return false;
      if (!solidOk) {  // keep what the empty square decided
        changed = true;
        continue;
      }
      if (!emptyOk) {
        Undo(mark);
        if (!TryValue(idx, Cell::Solid)) return false;
        changed = true;
        continue;
      }
      const long long emptyDecided = static_cast<long long>(trail_.size() - mark);
      agreed_.clear();
      for (std::size_t t = mark; t < trail_.size(); ++t) {
        const int square = trail_[t];
        if (probeStamp_[square] == stamp && probeValue_[square] == cells_[square]) {
          agreed_.emplace_back(square, cells_[square]);
        }
      }
      Undo(mark);
      if (!agreed_.empty()) {
        for (const auto& [square, value] : agreed_) Decide(square, value);
        if (!Propagate()) return false;
        changed = true;
      }
      const long long score = solidDecided * emptyDecided;
      if (score > bestScore) {
        bestScore = score;
        branch = idx;
        // First the value that decides more: it reaches a solution or a dead end sooner.
        first = solidDecided >= emptyDecided ? Cell::Solid : Cell::Empty;
      }
    }
    if (!changed) return true;
    // Something was fixed: the scores are stale, probe again.
  }
}

// Clause learning remembers why a dead end failed, which keeps boards like a chain of dominoes
// from taking exponentially many branches; only a board too big to write out as clauses is
// searched square by square.
void BoardSearch::Search() {
  if (LimitReached()) return;
  if (ClauseVariables(width_, height_, clues_, cells_) <= clauseLimit_) {
    nodes_ += SearchByClauses(width_, height_, clues_, cells_, maxSolutions_, solutions_);
    return;
  }
  // Probes and branches put lines into the same states over and over.
  useCache_ = true;
  Branch();
}

void BoardSearch::Branch() {
  if (LimitReached()) return;
  int branch = -1;
  Cell first = Cell::Solid;
  if (!Probe(branch, first) || LimitReached()) return;
  if (branch < 0) {
    AddSolution();
    return;
  }
  ++nodes_;
  const Cell second = first == Cell::Solid ? Cell::Empty : Cell::Solid;
  for (Cell value : {first, second}) {
    const std::size_t mark = trail_.size();
    if (TryValue(branch, value)) Branch();
    Undo(mark);
    if (LimitReached()) return;
  }
}

// A probe may fill the board before the search gets there: each solution counts once, and
// never more of them than asked for.
void BoardSearch::AddSolution() {
  if (LimitReached()) return;
  if (std::find(solutions_.begin(), solutions_.end(), cells_) != solutions_.end()) return;
  solutions_.push_back(cells_);
}

}  // namespace tp::solver
