#pragma once
// A small clause-learning satisfiability search: for the boards where probing and branching on
// squares would take exponentially long, the line constraints become clauses, and every dead
// end teaches a clause that keeps the search from walking into the same trap elsewhere.
//
// Variables are numbered from 0; a literal is 2 × variable for "true" and 2 × variable + 1 for
// "false".

#include <cstdint>
#include <vector>

namespace tp::solver {

class ClauseSearch {
 public:
  static int Positive(int var) { return 2 * var; }
  static int Negative(int var) { return 2 * var + 1; }

  int NewVariable();
  int Variables() const { return static_cast<int>(value_.size()); }
  // Adds a clause (any order, repeats allowed). False once the clauses are known to have no
  // solution; clauses added before the first Solve are only looked at together, by Solve.
  bool AddClause(const std::vector<int>& literals);
  // Looks for an assignment that satisfies every clause; false when there is none. Clauses may
  // be added after either answer and the search asked again: what it learnt still holds.
  bool Solve();
  // The value of a variable in the assignment Solve found.
  bool ModelValue(int var) const { return model_[var] != 0; }
  long long Decisions() const { return decisions_; }

 private:
  // A clause's literals are literals_[start, start + size): one array for every clause, so that
  // adding and learning clauses does not allocate each one apart.
  struct Clause {
    int start = 0;
    int size = 0;  // 0 for a free place
    bool learnt = false;
    int quality = 0;  // for learnt clauses: distinct decision levels in it (lower is better)
  };
  struct Watch {
    int clause;
    int blocker;  // a literal of the clause; when true, the clause need not be looked at
  };
  static constexpr std::int8_t kUnset = 2;

  std::int8_t LiteralValue(int lit) const {
    const std::int8_t v = value_[lit >> 1];
    return v == kUnset ? kUnset : static_cast<std::int8_t>(v ^ (lit & 1));
  }
  int* Literals(int clause) { return literals_.data() + clauses_[clause].start; }
  const int* Literals(int clause) const { return literals_.data() + clauses_[clause].start; }
  int Level() const { return static_cast<int>(levelStart_.size()); }
  void Assign(int lit, int reason);
  int Propagate();
  void Analyse(int conflict, std::vector<int>& learnt, int& backLevel);
  bool Redundant(int lit) const;
  void Backtrack(int level);
  int AttachClause(const std::vector<int>& literals, bool learnt);
  void CompactLiterals();
  void BuildWatches();
  void Bump(int var);
  void DecayActivities();
  int PickBranch();
  void ReduceLearnt();
  bool Locked(int clause) const;
  // The order of undecided variables by activity: a binary heap.
  void HeapInsert(int var);
  int HeapPop();
  void HeapUp(int pos);
  void HeapDown(int pos);

  std::vector<Clause> clauses_;
  std::vector<int> literals_;
  std::size_t freedLiterals_ = 0;  // places in literals_ of clauses that were dropped
  std::vector<int> added_;         // AddClause's working copy
  // The watch lists are built in one go when the first Solve starts, each at its final size.
  bool watching_ = false;
  std::vector<int> freeClauses_;
  std::vector<std::vector<Watch>> watches_;  // by literal: clauses that watch it
  std::vector<std::int8_t> value_;           // by variable: 0 false, 1 true, kUnset
  std::vector<std::int8_t> phase_;           // the value a variable had last
  std::vector<int> level_;
  std::vector<int> reason_;  // the clause that forced a variable, -1 for decisions
  std::vector<int> trail_;
  std::vector<int> levelStart_;
  std::size_t propagated_ = 0;
  std::vector<double> activity_;
  double bump_ = 1.0;
  std::vector<int> heap_;
  std::vector<int> heapPos_;  // -1 when not in the heap
  std::vector<std::uint8_t> seen_;
  std::vector<int> levelSeen_;
  std::vector<std::int8_t> model_;
  int learntCount_ = 0;
  int learntLimit_ = 4000;
  bool unsatisfiable_ = false;
  long long decisions_ = 0;
  long long conflicts_ = 0;
};

}  // namespace tp::solver
