#include "tools/solver/clause_search.h"

#include <algorithm>
#include <utility>

namespace tp::solver {
namespace {

// 1, 1, 2, 1, 1, 2, 4, 1, 1, 2, … : restarts that are mostly short, now and then long.
long long Luby(long long i) {
  long long size = 1;
  int seq = 0;
  while (size < i + 1) {
    ++seq;
    size = 2 * size + 1;
  }
  while (size - 1 != i) {
    size = (size - 1) >> 1;
    --seq;
    i %= size;
  }
  return 1LL << seq;
}

constexpr int kRestartUnit = 100;
constexpr double kActivityDecay = 0.95;

}  // namespace

int ClauseSearch::NewVariable() {
  const int var = Variables();
  value_.push_back(kUnset);
  phase_.push_back(0);
  level_.push_back(0);
  reason_.push_back(-1);
  activity_.push_back(0.0);
  heapPos_.push_back(-1);
  seen_.push_back(0);
  watches_.emplace_back();
  watches_.emplace_back();
  HeapInsert(var);
  return var;
}

bool ClauseSearch::AddClause(const std::vector<int>& clause) {
  if (unsatisfiable_) return false;
  Backtrack(0);
  std::vector<int>& literals = added_;
  literals = clause;
  std::sort(literals.begin(), literals.end());
  literals.erase(std::unique(literals.begin(), literals.end()), literals.end());
  std::size_t kept = 0;
  for (std::size_t i = 0; i < literals.size(); ++i) {
    const int lit = literals[i];
    if (i + 1 < literals.size() && literals[i + 1] == (lit ^ 1)) return true;  // always true
    const std::int8_t v = LiteralValue(lit);
    if (v == 1) return true;
    if (v == 0) continue;  // false for good
    literals[kept++] = lit;
  }
  literals.resize(kept);
  if (literals.empty()) {
    unsatisfiable_ = true;
    return false;
  }
  if (literals.size() == 1) {
    Assign(literals[0], -1);
    if (watching_ && Propagate() >= 0) unsatisfiable_ = true;
    return !unsatisfiable_;
  }
  AttachClause(literals, false);
  return true;
}

int ClauseSearch::AttachClause(const std::vector<int>& literals, bool learnt) {
  int index;
  if (!freeClauses_.empty()) {
    index = freeClauses_.back();
    freeClauses_.pop_back();
  } else {
    index = static_cast<int>(clauses_.size());
    clauses_.emplace_back();
  }
  Clause& c = clauses_[index];
  c.start = static_cast<int>(literals_.size());
  c.size = static_cast<int>(literals.size());
  c.learnt = learnt;
  c.quality = 0;
  literals_.insert(literals_.end(), literals.begin(), literals.end());
  if (watching_) {
    watches_[literals[0]].push_back({index, literals[1]});
    watches_[literals[1]].push_back({index, literals[0]});
  }
  if (learnt) ++learntCount_;
  return index;
}

// Level 0 still holds every unit clause unpropagated, so a watched literal that a unit made
// false is seen to when Propagate reaches that unit.
void ClauseSearch::BuildWatches() {
  std::vector<int> count(watches_.size(), 0);
  for (const Clause& c : clauses_) {
    if (c.size == 0) continue;
    ++count[literals_[c.start]];
    ++count[literals_[c.start + 1]];
  }
  for (std::size_t lit = 0; lit < watches_.size(); ++lit) watches_[lit].reserve(count[lit]);
  for (int i = 0; i < static_cast<int>(clauses_.size()); ++i) {
    const Clause& c = clauses_[i];
    if (c.size == 0) continue;
    const int* lits = Literals(i);
    watches_[lits[0]].push_back({i, lits[1]});
    watches_[lits[1]].push_back({i, lits[0]});
  }
  watching_ = true;
}

void ClauseSearch::Assign(int lit, int reason) {
  const int var = lit >> 1;
  value_[var] = static_cast<std::int8_t>((lit & 1) ^ 1);
  level_[var] = Level();
  reason_[var] = reason;
  trail_.push_back(lit);
}

// Unit propagation over two watched literals a clause. Returns the clause that became false,
// or -1. A clause that forces a literal holds it at position 0.
int ClauseSearch::Propagate() {
  while (propagated_ < trail_.size()) {
    const int falseLit = trail_[propagated_++] ^ 1;
    std::vector<Watch>& ws = watches_[falseLit];
    std::size_t keep = 0;
    for (std::size_t i = 0; i < ws.size(); ++i) {
      const Watch w = ws[i];
      if (LiteralValue(w.blocker) == 1) {
        ws[keep++] = w;
        continue;
      }
      int* lits = Literals(w.clause);
      const int size = clauses_[w.clause].size;
      if (lits[0] == falseLit) std::swap(lits[0], lits[1]);
      const int first = lits[0];
      if (first != w.blocker && LiteralValue(first) == 1) {
        ws[keep++] = {w.clause, first};
        continue;
      }
      bool moved = false;
      for (int k = 2; k < size; ++k) {
        if (LiteralValue(lits[k]) == 0) continue;
        std::swap(lits[1], lits[k]);
        watches_[lits[1]].push_back({w.clause, first});
        moved = true;
        break;
      }
      if (moved) continue;
      ws[keep++] = {w.clause, first};
      if (LiteralValue(first) == 0) {
        for (++i; i < ws.size(); ++i) ws[keep++] = ws[i];
        ws.resize(keep);
        propagated_ = trail_.size();
        return w.clause;
      }
      Assign(first, w.clause);
    }
    ws.resize(keep);
  }
  return -1;
}

// The first unique implication point: the learnt clause has exactly one literal of the
// conflict's level, so that after going back it forces that literal at once.
void ClauseSearch::Analyse(int conflict, std::vector<int>& learnt, int& backLevel) {
  learnt.assign(1, 0);
  int open = 0;
  int lit = -1;
  std::size_t index = trail_.size();
  do {
    const int* lits = Literals(conflict);
    const int size = clauses_[conflict].size;
    for (int k = lit < 0 ? 0 : 1; k < size; ++k) {
      const int var = lits[k] >> 1;
      if (seen_[var] || level_[var] == 0) continue;
      seen_[var] = 1;
      Bump(var);
      if (level_[var] >= Level()) ++open;
      else learnt.push_back(lits[k]);
    }
    while (!seen_[trail_[--index] >> 1]) {
    }
    lit = trail_[index];
    conflict = reason_[lit >> 1];
    seen_[lit >> 1] = 0;
    --open;
  } while (open > 0);
  learnt[0] = lit ^ 1;

  // Drop literals that the others already imply through their reasons.
  std::vector<int> all(learnt.begin() + 1, learnt.end());
  std::size_t kept = 1;
  for (std::size_t i = 1; i < learnt.size(); ++i) {
    if (reason_[learnt[i] >> 1] < 0 || !Redundant(learnt[i])) learnt[kept++] = learnt[i];
  }
  learnt.resize(kept);
  for (int l : all) seen_[l >> 1] = 0;

  backLevel = 0;
  if (learnt.size() > 1) {
    std::size_t best = 1;
    for (std::size_t i = 2; i < learnt.size(); ++i) {
      if (level_[learnt[i] >> 1] > level_[learnt[best] >> 1]) best = i;
    }
    std::swap(learnt[1], learnt[best]);
    backLevel = level_[learnt[1] >> 1];
  }
}

bool ClauseSearch::Redundant(int lit) const {
  const int clause = reason_[lit >> 1];
  const int* reason = Literals(clause);
  for (int k = 1; k < clauses_[clause].size; ++k) {
    const int var = reason[k] >> 1;
    if (!seen_[var] && level_[var] > 0) return false;
  }
  return true;
}

void ClauseSearch::Backtrack(int level) {
  if (Level() <= level) return;
  const std::size_t start = static_cast<std::size_t>(levelStart_[level]);
  for (std::size_t i = trail_.size(); i-- > start;) {
    const int var = trail_[i] >> 1;
    phase_[var] = value_[var];
    value_[var] = kUnset;
    reason_[var] = -1;
    if (heapPos_[var] < 0) HeapInsert(var);
  }
  trail_.resize(start);
  propagated_ = start;
  levelStart_.resize(level);
}

void ClauseSearch::Bump(int var) {
  activity_[var] += bump_;
  if (activity_[var] > 1e100) {
    for (double& a : activity_) a *= 1e-100;
    bump_ *= 1e-100;
  }
  if (heapPos_[var] >= 0) HeapUp(heapPos_[var]);
}

void ClauseSearch::DecayActivities() { bump_ /= kActivityDecay; }

int ClauseSearch::PickBranch() {
  while (!heap_.empty()) {
    const int var = HeapPop();
    if (value_[var] == kUnset) return var;
  }
  return -1;
}

bool ClauseSearch::Locked(int clause) const {
  const int first = Literals(clause)[0];
  return reason_[first >> 1] == clause && LiteralValue(first) == 1;
}

// Keeps the better half of the learnt clauses: those over few decision levels, then short ones.
void ClauseSearch::ReduceLearnt() {
  std::vector<int> candidates;
  for (int i = 0; i < static_cast<int>(clauses_.size()); ++i) {
    const Clause& c = clauses_[i];
    if (c.learnt && c.size > 0 && c.quality > 2 && !Locked(i)) candidates.push_back(i);
  }
  std::sort(candidates.begin(), candidates.end(), [&](int a, int b) {
    const Clause& x = clauses_[a];
    const Clause& y = clauses_[b];
    if (x.quality != y.quality) return x.quality > y.quality;
    return x.size > y.size;
  });
  candidates.resize(candidates.size() / 2);
  if (candidates.empty()) return;
  std::vector<std::uint8_t> gone(clauses_.size(), 0);
  for (int i : candidates) {
    freedLiterals_ += static_cast<std::size_t>(clauses_[i].size);
    clauses_[i].size = 0;
    clauses_[i].learnt = false;
    gone[i] = 1;
    freeClauses_.push_back(i);
    --learntCount_;
  }
  for (std::vector<Watch>& ws : watches_) {
    std::erase_if(ws, [&](const Watch& w) { return gone[w.clause] != 0; });
  }
  if (freedLiterals_ * 2 > literals_.size()) CompactLiterals();
}

// Moves the literals of the clauses still in use together, once most of the array is dropped ones.
void ClauseSearch::CompactLiterals() {
  std::vector<int> packed;
  packed.reserve(literals_.size() - freedLiterals_);
  for (Clause& c : clauses_) {
    const int start = static_cast<int>(packed.size());
    packed.insert(packed.end(), literals_.begin() + c.start, literals_.begin() + c.start + c.size);
    c.start = start;
  }
  literals_ = std::move(packed);
  freedLiterals_ = 0;
}

bool ClauseSearch::Solve() {
  if (unsatisfiable_) return false;
  Backtrack(0);
  if (!watching_) BuildWatches();
  if (Propagate() >= 0) {
    unsatisfiable_ = true;
    return false;
  }
  std::vector<int> learnt;
  long long restarts = 0;
  long long conflictsHere = 0;
  long long restartAfter = Luby(restarts) * kRestartUnit;
  for (;;) {
    const int conflict = Propagate();
    if (conflict >= 0) {
      ++conflicts_;
      ++conflictsHere;
      if (Level() == 0) {
        unsatisfiable_ = true;
        return false;
      }
      int backLevel = 0;
      Analyse(conflict, learnt, backLevel);
      Backtrack(backLevel);
      if (learnt.size() == 1) {
        Assign(learnt[0], -1);
      } else {
        levelSeen_.clear();
        for (int l : learnt) levelSeen_.push_back(level_[l >> 1]);
        std::sort(levelSeen_.begin(), levelSeen_.end());
        const int quality = static_cast<int>(
            std::unique(levelSeen_.begin(), levelSeen_.end()) - levelSeen_.begin());
        const int c = AttachClause(learnt, true);
        clauses_[c].quality = quality;
        Assign(learnt[0], c);
      }
      DecayActivities();
      continue;
    }
    if (conflictsHere >= restartAfter) {
      Backtrack(0);
      conflictsHere = 0;
      restartAfter = Luby(++restarts) * kRestartUnit;
    }
    if (learntCount_ > learntLimit_) {
      ReduceLearnt();
      learntLimit_ += learntLimit_ / 10;
    }
    const int var = PickBranch();
    if (var < 0) {
      model_ = value_;
      return true;
    }
    ++decisions_;
    levelStart_.push_back(static_cast<int>(trail_.size()));
    Assign(phase_[var] ? Positive(var) : Negative(var), -1);
  }
}

void ClauseSearch::HeapInsert(int var) {
  heapPos_[var] = static_cast<int>(heap_.size());
  heap_.push_back(var);
  HeapUp(heapPos_[var]);
}

int ClauseSearch::HeapPop() {
  const int top = heap_[0];
  heapPos_[top] = -1;
  const int last = heap_.back();
  heap_.pop_back();
  if (!heap_.empty()) {
    heap_[0] = last;
    heapPos_[last] = 0;
    HeapDown(0);
  }
  return top;
}

void ClauseSearch::HeapUp(int pos) {
  const int var = heap_[pos];
  while (pos > 0) {
    const int parent = (pos - 1) / 2;
    if (activity_[heap_[parent]] >= activity_[var]) break;
    heap_[pos] = heap_[parent];
    heapPos_[heap_[pos]] = pos;
    pos = parent;
  }
  heap_[pos] = var;
  heapPos_[var] = pos;
}

void ClauseSearch::HeapDown(int pos) {
  const int var = heap_[pos];
  const int n = static_cast<int>(heap_.size());
  for (;;) {
    int child = 2 * pos + 1;
    if (child >= n) break;
    if (child + 1 < n && activity_[heap_[child + 1]] > activity_[heap_[child]]) ++child;
    if (activity_[heap_[child]] <= activity_[var]) break;
    heap_[pos] = heap_[child];
    heapPos_[heap_[pos]] = pos;
    pos = child;
  }
  heap_[pos] = var;
  heapPos_[var] = pos;
}

}  // namespace tp::solver
