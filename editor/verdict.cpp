/*
 * Judges a drawn picture as a puzzle: it is copied into the solver's grid, the solver works from
 * the clues of that grid, and its answer is turned into a verdict. When two solutions come back,
 * they are compared square by square to show where they part. Each verdict also has a short word
 * and a line of text here.
 */
#include "editor/verdict.h"

#include "tools/solver/line_solver.h"

namespace editor {

namespace {

// The solver's grid is indexed row first, [y][x], while the picture takes (x, y).
tp::solver::Grid AsSolverGrid(const EditorPicture& picture) {
  tp::solver::Grid grid(static_cast<size_t>(picture.height), std::vector<bool>(static_cast<size_t>(picture.width)));
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) grid[static_cast<size_t>(y)][static_cast<size_t>(x)] = picture.At(x, y);
  return grid;
}

// Both grids must have the same shape, since the bounds of `a` also index `b`.
std::vector<Square> Differences(const tp::solver::Grid& a, const tp::solver::Grid& b) {
  std::vector<Square> out;
  for (size_t y = 0; y < a.size(); ++y)
    for (size_t x = 0; x < a[y].size(); ++x)
      if (a[y][x] != b[y][x]) out.push_back({static_cast<int>(x), static_cast<int>(y)});
  return out;
}

}  // namespace

VerdictResult JudgePicture(const EditorPicture& picture) {
  // A blank picture never reaches the solver; the default result already says Empty.
  if (!picture.AnySolid()) return {};
  const tp::solver::SolveResult solved = tp::solver::Solve(tp::solver::CluesOfGrid(AsSolverGrid(picture)), 2);
  if (solved.status == tp::solver::Status::Several && solved.solutions.size() >= 2)
    return {Verdict::Several, Differences(solved.solutions[0], solved.solutions[1])};
  // The drawn picture always fits its own clues, so anything else found exactly one solution.
  return {solved.solvedByLineLogic ? Verdict::Unique : Verdict::Deep, {}};
}

const char* VerdictName(Verdict verdict) {
  switch (verdict) {
    case Verdict::Unique: return "unique";
    case Verdict::Deep: return "deep";
    case Verdict::Several: return "several";
    case Verdict::Empty: break;
  }
  return "empty";
}

const char* VerdictText(Verdict verdict) {
  switch (verdict) {
    case Verdict::Unique: return "Unique \xE2\x80\x94 solvable by line logic";
    case Verdict::Deep: return "Unique \xE2\x80\x94 needs deeper reasoning";
    case Verdict::Several: return "Several solutions";
    case Verdict::Empty: break;
  }
  return "No picture yet";
}

}  // namespace editor
