#pragma once
// What the solver says of a drawn picture as a puzzle: whether its clues have this picture as
// their only solution, and whether line logic alone reaches it.

#include <string>
#include <vector>

#include "editor/editor_picture.h"

namespace editor {

enum class Verdict {
  Empty,    // no solid square yet
  Unique,   // one solution, found by line logic alone
  Deep,     // one solution, but line logic alone stalls before it
  Several,  // the clues fit more than one picture
};

struct Square {
  int x = 0;
  int y = 0;
  bool operator==(const Square&) const = default;
};

struct VerdictResult {
  Verdict verdict = Verdict::Empty;
  // For Several: the squares that differ between two solutions, rows from the top.
  std::vector<Square> differs;
  bool operator==(const VerdictResult&) const = default;
};

VerdictResult JudgePicture(const EditorPicture& picture);

// The snapshot's word: "empty", "unique", "deep", "several".
const char* VerdictName(Verdict verdict);
// The line under the board.
const char* VerdictText(Verdict verdict);

}  // namespace editor
