#include "tools/solver/line_solver.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstddef>

namespace tp::solver {
namespace {

// Working memory of the line solver, reused between lines so that solving allocates nothing
// once the buffers have grown to the longest line.
struct Scratch {
  std::vector<int> emptyPrefix;      // emptyPrefix[i] = known-empty squares among 0..i-1
  std::vector<std::uint8_t> fwd;     // fwd[i][j]: squares 0..i-1 hold clue numbers 0..j-1
  std::vector<std::uint8_t> bwd;     // bwd[i][j]: squares i..L-1 hold clue numbers j..k-1
  std::vector<int> solidCover;       // difference array: placements covering a square
  std::vector<std::uint8_t> canEmpty;
};

bool SolveLineWith(std::span<const int> clue, std::span<Cell> line, Scratch& s) {
  const int L = static_cast<int>(line.size());
  const int k = static_cast<int>(clue.size());
  const int W = k + 1;

  s.emptyPrefix.assign(L + 1, 0);
  for (int i = 0; i < L; ++i) s.emptyPrefix[i + 1] = s.emptyPrefix[i] + (line[i] == Cell::Empty);
  const auto placeable = [&](int a, int b) { return s.emptyPrefix[b] == s.emptyPrefix[a]; };
  const auto notSolid = [&](int i) { return line[i] != Cell::Solid; };

  // Forward pass over prefixes.
  s.fwd.assign(static_cast<std::size_t>(L + 1) * W, 0);
  std::uint8_t* f = s.fwd.data();
  f[0] = 1;
  for (int i = 1; i <= L; ++i) {
    for (int j = 0; j <= k; ++j) {
      bool v = notSolid(i - 1) && f[(i - 1) * W + j];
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

  // Backward pass over suffixes.
  s.bwd.assign(static_cast<std::size_t>(L + 1) * W, 0);
  std::uint8_t* g = s.bwd.data();
  g[L * W + k] = 1;
  for (int i = L - 1; i >= 0; --i) {
    for (int j = 0; j <= k; ++j) {
      bool v = notSolid(i) && g[(i + 1) * W + j];
      if (!v && j < k) {
        const int end = i + clue[j];
        if (end <= L && placeable(i, end)) {
          v = end == L ? (j == k - 1) : (notSolid(end) && g[(end + 1) * W + j + 1]);
        }
      }
      g[i * W + j] = v;
    }
  }

  // Which squares can be empty: the prefix before and the suffix after share the clue split.
  s.canEmpty.assign(L, 0);
  for (int i = 0; i < L; ++i) {
    if (!notSolid(i)) continue;
    for (int j = 0; j <= k; ++j) {
      if (f[i * W + j] && g[(i + 1) * W + j]) {
        s.canEmpty[i] = 1;
        break;
      }
    }
  }
  // Which squares can be solid: every valid placement of every clue number covers its squares.
  s.solidCover.assign(L + 1, 0);
  for (int j = 0; j < k; ++j) {
    const int len = clue[j];
    for (int start = 0; start + len <= L; ++start) {
      const int end = start + len;
      if (!placeable(start, end)) continue;
      const bool before = start == 0 ? (j == 0) : (notSolid(start - 1) && f[(start - 1) * W + j]);
      if (!before) continue;
      const bool after = end == L ? (j == k - 1) : (notSolid(end) && g[(end + 1) * W + j + 1]);
      if (!after) continue;
      ++s.solidCover[start];
      --s.solidCover[end];
    }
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

Scratch& ThreadScratch() {
  thread_local Scratch scratch;
  return scratch;
}

// One solving run: the board, the clues as lines, and the propagation queue.
class Solver {
 public:
  Solver(int width, int height, std::vector<std::vector<int>> rows,
         std::vector<std::vector<int>> columns, int maxSolutions)
      : width_(width), height_(height), maxSolutions_(maxSolutions) {
    clues_ = std::move(rows);
    for (auto& c : columns) clues_.push_back(std::move(c));
    inQueue_.assign(LineCount(), 0);
    buffer_.resize(std::max(width, height));
  }

  int LineCount() const { return width_ + height_; }
  int LineLength(int line) const { return line < height_ ? width_ : height_; }
  // Index into the board of square `pos` of line `line` (rows first, then columns).
  int Index(int line, int pos) const {
    return line < height_ ? line * width_ + pos : pos * width_ + (line - height_);
  }

  // Line logic until nothing changes. Returns false on a contradiction.
  bool Propagate(std::vector<Cell>& board) {
    Scratch& scratch = ThreadScratch();
    while (!queue_.empty()) {
      const int line = queue_.back();
      queue_.pop_back();
      inQueue_[line] = 0;
      const int len = LineLength(line);
      std::span<Cell> buf(buffer_.data(), len);
      int unknown = 0;
      for (int p = 0; p < len; ++p) {
        buf[p] = board[Index(line, p)];
        unknown += buf[p] == Cell::Unknown;
      }
      if (!SolveLineWith(clues_[line], buf, scratch)) {
        ClearQueue();
        return false;
      }
      if (unknown == 0) continue;
      for (int p = 0; p < len; ++p) {
        const int idx = Index(line, p);
        if (board[idx] != buf[p]) {
          board[idx] = buf[p];
          Push(line < height_ ? height_ + p : p);  // the crossing line
        }
      }
    }
    return true;
  }

  void PushAll() {
    for (int l = 0; l < LineCount(); ++l) Push(l);
  }
  void PushSquare(int idx) {
    Push(idx / width_);
    Push(height_ + idx % width_);
  }

  // Depth-first search from a board whose changed lines are queued. At every node, after line
  // logic, each undecided square is probed: set solid, propagate; set empty, propagate. A value
  // that contradicts fixes the square to the other value, and a square that both values decide
  // alike is fixed too. The search then branches on the square whose probes decided the most.
  void Search(std::vector<Cell> board) {
    if (static_cast<int>(solutions_.size()) >= maxSolutions_) return;
    if (!Propagate(board)) return;
    int idx = -1;
    if (!Probe(board, idx)) return;
    if (idx < 0) {
      AddSolution(board);
      return;
    }
    ++nodes_;
    const Cell first = branchFirst_;
    const Cell second = first == Cell::Solid ? Cell::Empty : Cell::Solid;
    for (Cell value : {first, second}) {
      if (static_cast<int>(solutions_.size()) >= maxSolutions_) return;
      std::vector<Cell> next = board;
      next[idx] = value;
      PushSquare(idx);
      Search(std::move(next));
    }
  }

  // Probing until it settles nothing more. Returns false on a contradiction; `branch` = the
  // square to branch on, -1 when the board is decided.
  bool Probe(std::vector<Cell>& board, int& branch) {
    const int n = static_cast<int>(board.size());
    std::vector<Cell> withSolid;
    std::vector<Cell> withEmpty;
    for (;;) {
      bool changed = false;
      branch = -1;
      long long bestScore = -1;
      for (int idx = 0; idx < n; ++idx) {
        if (board[idx] != Cell::Unknown) continue;
        withSolid = board;
        withSolid[idx] = Cell::Solid;
        PushSquare(idx);
        const bool solidOk = Propagate(withSolid);
        withEmpty = board;
        withEmpty[idx] = Cell::Empty;
        PushSquare(idx);
        const bool emptyOk = Propagate(withEmpty);
        if (!solidOk && !emptyOk) return false;
        if (solidOk && Decided(withSolid)) AddSolution(withSolid);
        if (emptyOk && Decided(withEmpty)) AddSolution(withEmpty);
        if (static_cast<int>(solutions_.size()) >= maxSolutions_) return false;
        if (!solidOk || !emptyOk) {
          board = solidOk ? std::move(withSolid) : std::move(withEmpty);
          changed = true;
          continue;
        }
        // Squares that both probes decide alike hold in every solution.
        int solidDecided = 0;
        int emptyDecided = 0;
        bool fixed = false;
        for (int i = 0; i < n; ++i) {
          if (board[i] != Cell::Unknown) continue;
          solidDecided += withSolid[i] != Cell::Unknown;
          emptyDecided += withEmpty[i] != Cell::Unknown;
          if (withSolid[i] != Cell::Unknown && withSolid[i] == withEmpty[i]) {
            board[i] = withSolid[i];
            PushSquare(i);
            fixed = true;
          }
        }
        if (fixed) {
          changed = true;
          if (!Propagate(board)) return false;
        }
        const long long score = static_cast<long long>(solidDecided + 1) * (emptyDecided + 1);
        if (score > bestScore) {
          bestScore = score;
          branch = idx;
          // First the value that decides more: it reaches a solution or a dead end sooner.
          branchFirst_ = solidDecided >= emptyDecided ? Cell::Solid : Cell::Empty;
        }
      }
      if (!changed) return true;
      // Something was fixed: the scores are stale, probe again.
    }
  }

  static bool Decided(const std::vector<Cell>& board) {
    return std::find(board.begin(), board.end(), Cell::Unknown) == board.end();
  }
  // A probe may complete the board before the search gets there: keep each solution once.
  void AddSolution(const std::vector<Cell>& board) {
    if (std::find(solutions_.begin(), solutions_.end(), board) == solutions_.end())
      solutions_.push_back(board);
  }

  std::vector<std::vector<Cell>>& Solutions() { return solutions_; }
  long long Nodes() const { return nodes_; }

 private:
  void Push(int line) {
    if (!inQueue_[line]) {
      inQueue_[line] = 1;
      queue_.push_back(line);
    }
  }
  void ClearQueue() {
    for (int l : queue_) inQueue_[l] = 0;
    queue_.clear();
  }

  int width_;
  int height_;
  int maxSolutions_;
  std::vector<std::vector<int>> clues_;
  std::vector<int> queue_;
  std::vector<std::uint8_t> inQueue_;
  std::vector<Cell> buffer_;
  std::vector<std::vector<Cell>> solutions_;
  long long nodes_ = 0;
  Cell branchFirst_ = Cell::Solid;
};

// Drops zeros; false when a number is negative or the clue cannot fit in `length` squares.
bool NormaliseClue(const std::vector<int>& in, int length, std::vector<int>& out) {
  out.clear();
  long long need = 0;
  for (int n : in) {
    if (n < 0) return false;
    if (n == 0) continue;
    need += n + (out.empty() ? 0 : 1);
    out.push_back(n);
  }
  return need <= length;
}

Grid ToGrid(const std::vector<Cell>& board, int width, int height) {
  Grid grid(height, std::vector<bool>(width, false));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) grid[y][x] = board[y * width + x] == Cell::Solid;
  return grid;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos) nl = text.size();
    std::string_view line = text.substr(pos, nl - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    pos = nl + 1;
  }
  while (!lines.empty() && Trim(lines.back()).empty()) lines.pop_back();
  return lines;
}

bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

bool ParseInt(std::string_view s, int& value) {
  s = Trim(s);
  if (s.empty()) return false;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc() && ptr == s.data() + s.size();
}

// "3,1,2" (commas and/or blanks between numbers); an empty line is an empty clue.
bool ParseClueLine(std::string_view line, std::vector<int>& clue) {
  clue.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ',' || std::isspace(static_cast<unsigned char>(line[i])))) ++i;
    if (i >= line.size()) break;
    std::size_t j = i;
    while (j < line.size() && line[j] != ',' && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
    int n = 0;
    if (!ParseInt(line.substr(i, j - i), n)) return false;
    clue.push_back(n);
    i = j;
  }
  return true;
}

// The longest side that clue text may declare: far above any puzzle, low enough that a typo
// cannot ask for gigabytes.
constexpr int kMaxSide = 1000;

bool ParseKeyValue(std::string_view line, std::string_view key, int& value) {
  line = Trim(line);
  if (line.substr(0, key.size()) != key) return false;
  return ParseInt(line.substr(key.size()), value);
}

std::optional<Clues> ParsePlain(std::string_view text, std::string* error) {
  const auto lines = SplitLines(text);
  std::size_t i = 0;
  const auto skipBlank = [&] {
    while (i < lines.size() && Trim(lines[i]).empty()) ++i;
  };
  Clues clues;
  skipBlank();
  if (i >= lines.size() || !ParseKeyValue(lines[i], "width", clues.width) || clues.width <= 0 ||
      clues.width > kMaxSide) {
    Fail(error, "line " + std::to_string(i + 1) + ": expected \"width W\" (1 to " +
                    std::to_string(kMaxSide) + ")");
    return std::nullopt;
  }
  ++i;
  skipBlank();
  if (i >= lines.size() || !ParseKeyValue(lines[i], "height", clues.height) || clues.height <= 0 ||
      clues.height > kMaxSide) {
    Fail(error, "line " + std::to_string(i + 1) + ": expected \"height H\" (1 to " +
                    std::to_string(kMaxSide) + ")");
    return std::nullopt;
  }
  ++i;
  skipBlank();
  if (i >= lines.size() || Trim(lines[i]) != "rows") {
    Fail(error, "line " + std::to_string(i + 1) + ": expected \"rows\"");
    return std::nullopt;
  }
  ++i;
  std::vector<int> clue;
  for (int r = 0; r < clues.height; ++r, ++i) {
    if (i >= lines.size() || Trim(lines[i]) == "columns") {
      Fail(error, "expected " + std::to_string(clues.height) + " row lines, found " + std::to_string(r));
      return std::nullopt;
    }
    if (!ParseClueLine(lines[i], clue)) {
      Fail(error, "line " + std::to_string(i + 1) + ": bad clue \"" + std::string(lines[i]) + "\"");
      return std::nullopt;
    }
    clues.rows.push_back(clue);
  }
  skipBlank();
  if (i >= lines.size() || Trim(lines[i]) != "columns") {
    Fail(error, "line " + std::to_string(i + 1) + ": expected \"columns\" after " +
                    std::to_string(clues.height) + " row lines");
    return std::nullopt;
  }
  ++i;
  for (int c = 0; c < clues.width; ++c, ++i) {
    // Trailing empty column lines may have been cut off by an editor.
    if (i >= lines.size()) {
      clues.columns.emplace_back();
      continue;
    }
    if (!ParseClueLine(lines[i], clue)) {
      Fail(error, "line " + std::to_string(i + 1) + ": bad clue \"" + std::string(lines[i]) + "\"");
      return std::nullopt;
    }
    clues.columns.push_back(clue);
  }
  skipBlank();
  if (i < lines.size()) {
    Fail(error, "line " + std::to_string(i + 1) + ": more column lines than the width " +
                    std::to_string(clues.width));
    return std::nullopt;
  }
  return clues;
}

// A tiny reader for {"ver":[[1,2],[]],"hor":[[3]]}: objects of arrays of arrays of integers.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : s_(text) {}

  std::optional<Clues> Read(std::string* error) {
    Clues clues;
    bool haveVer = false;
    bool haveHor = false;
    if (!Expect('{')) return Error(error, "expected '{'");
    if (!Peek('}')) {
      do {
        std::string key;
        if (!ReadString(key)) return Error(error, "expected a key");
        if (!Expect(':')) return Error(error, "expected ':'");
        std::vector<std::vector<int>> lists;
        if (!ReadLists(lists)) return Error(error, "expected a list of number lists for \"" + key + "\"");
        if (key == "ver") {
          clues.rows = std::move(lists);
          haveVer = true;
        } else if (key == "hor") {
          clues.columns = std::move(lists);
          haveHor = true;
        }
      } while (Accept(','));
    }
    if (!Expect('}')) return Error(error, "expected '}'");
    SkipSpace();
    if (pos_ != s_.size()) return Error(error, "text after the JSON object");
    if (!haveVer || !haveHor) return Error(error, "missing \"ver\" (rows) or \"hor\" (columns)");
    clues.height = static_cast<int>(clues.rows.size());
    clues.width = static_cast<int>(clues.columns.size());
    if (clues.width == 0 || clues.height == 0) return Error(error, "empty puzzle");
    return clues;
  }

 private:
  std::optional<Clues> Error(std::string* error, const std::string& message) {
    Fail(error, "JSON at offset " + std::to_string(pos_) + ": " + message);
    return std::nullopt;
  }
  void SkipSpace() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
  }
  bool Peek(char c) {
    SkipSpace();
    return pos_ < s_.size() && s_[pos_] == c;
  }
  bool Accept(char c) {
    if (!Peek(c)) return false;
    ++pos_;
    return true;
  }
  bool Expect(char c) { return Accept(c); }
  bool ReadString(std::string& out) {
    if (!Accept('"')) return false;
    while (pos_ < s_.size() && s_[pos_] != '"') out.push_back(s_[pos_++]);
    return Accept('"');
  }
  bool ReadInt(int& v) {
    SkipSpace();
    std::size_t end = pos_;
    if (end < s_.size() && s_[end] == '-') ++end;
    while (end < s_.size() && std::isdigit(static_cast<unsigned char>(s_[end]))) ++end;
    if (!ParseInt(s_.substr(pos_, end - pos_), v)) return false;
    pos_ = end;
    return true;
  }
  bool ReadList(std::vector<int>& out) {
    if (!Accept('[')) return false;
    if (Accept(']')) return true;
    do {
      int v = 0;
      if (!ReadInt(v)) return false;
      out.push_back(v);
    } while (Accept(','));
    return Accept(']');
  }
  bool ReadLists(std::vector<std::vector<int>>& out) {
    if (!Accept('[')) return false;
    if (Accept(']')) return true;
    do {
      out.emplace_back();
      if (!ReadList(out.back())) return false;
    } while (Accept(','));
    return Accept(']');
  }

  std::string_view s_;
  std::size_t pos_ = 0;
};

}  // namespace

bool SolveLine(std::span<const int> clue, std::span<Cell> line) {
  return SolveLineWith(clue, line, ThreadScratch());
}

SolveResult Solve(const Clues& clues, int maxSolutions) {
  SolveResult result;
  maxSolutions = std::max(1, maxSolutions);
  const int w = clues.width;
  const int h = clues.height;
  if (w <= 0 || h <= 0 || static_cast<int>(clues.rows.size()) != h ||
      static_cast<int>(clues.columns.size()) != w) {
    return result;
  }
  std::vector<std::vector<int>> rows(h);
  std::vector<std::vector<int>> columns(w);
  long long rowSum = 0;
  long long colSum = 0;
  for (int y = 0; y < h; ++y) {
    if (!NormaliseClue(clues.rows[y], w, rows[y])) return result;
    for (int n : rows[y]) rowSum += n;
  }
  for (int x = 0; x < w; ++x) {
    if (!NormaliseClue(clues.columns[x], h, columns[x])) return result;
    for (int n : columns[x]) colSum += n;
  }
  if (rowSum != colSum) return result;

  Solver solver(w, h, std::move(rows), std::move(columns), maxSolutions);
  std::vector<Cell> board(static_cast<std::size_t>(w) * h, Cell::Unknown);
  solver.PushAll();
  if (!solver.Propagate(board)) return result;
  result.undecidedAfterLineLogic =
      static_cast<int>(std::count(board.begin(), board.end(), Cell::Unknown));
  result.solvedByLineLogic = result.undecidedAfterLineLogic == 0;
  solver.Search(std::move(board));
  result.searchNodes = solver.Nodes();
  for (const auto& s : solver.Solutions()) result.solutions.push_back(ToGrid(s, w, h));
  const std::size_t n = result.solutions.size();
  result.status = n == 0 ? Status::None : n == 1 ? Status::Unique : Status::Several;
  if (result.status == Status::None) result.solvedByLineLogic = false;
  return result;
}

Clues CluesOfGrid(const Grid& grid) {
  Clues clues;
  clues.height = static_cast<int>(grid.size());
  clues.width = grid.empty() ? 0 : static_cast<int>(grid[0].size());
  const auto runs = [](auto&& cellAt, int length) {
    std::vector<int> clue;
    bool previous = false;
    for (int i = 0; i < length; ++i) {
      const bool solid = cellAt(i);
      if (solid) {
        if (previous) ++clue.back();
        else clue.push_back(1);
      }
      previous = solid;
    }
    return clue;
  };
  const auto at = [&](int x, int y) {
    return x < static_cast<int>(grid[y].size()) && grid[y][x];
  };
  for (int y = 0; y < clues.height; ++y)
    clues.rows.push_back(runs([&](int x) { return at(x, y); }, clues.width));
  for (int x = 0; x < clues.width; ++x)
    clues.columns.push_back(runs([&](int y) { return at(x, y); }, clues.height));
  return clues;
}

std::optional<Clues> ParseClues(std::string_view text, std::string* error) {
  const std::string_view t = Trim(text);
  if (!t.empty() && t.front() == '{') return JsonReader(t).Read(error);
  return ParsePlain(text, error);
}

std::optional<Grid> ParseTextGrid(std::string_view text, std::string* error) {
  const auto lines = SplitLines(text);
  Grid grid;
  std::size_t width = 0;
  for (const auto line : lines) width = std::max(width, line.size());
  if (lines.empty() || width == 0) {
    Fail(error, "empty grid");
    return std::nullopt;
  }
  for (const auto line : lines) {
    std::vector<bool> row(width, false);
    for (std::size_t x = 0; x < line.size(); ++x) {
      const char c = line[x];
      row[x] = c == '#' || c == 'X' || c == 'x' || c == '*' || c == '1' || c == 'O';
    }
    grid.push_back(std::move(row));
  }
  return grid;
}

std::string GridToText(const Grid& grid) {
  std::string out;
  for (const auto& row : grid) {
    for (bool solid : row) out.push_back(solid ? '#' : '.');
    out.push_back('\n');
  }
  return out;
}

const char* StatusName(Status status) {
  switch (status) {
    case Status::None: return "none";
    case Status::Unique: return "unique";
    case Status::Several: return "several";
  }
  return "none";
}

}  // namespace tp::solver
