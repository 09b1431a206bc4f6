/*
 * Answers questions about a whole picture by scanning its cells in stored order, and tests that
 * both sides lie between 5 and 30 inclusive.
 */
#include "editor/editor_picture.h"

#include <algorithm>

namespace editor {

bool EditorPicture::AnySolid() const { return std::find(cells.begin(), cells.end(), true) != cells.end(); }

std::string EditorPicture::Letters() const {
  std::string letters;
  letters.reserve(cells.size());
  for (bool solid : cells) letters.push_back(solid ? 'O' : '?');
  return letters;
}

bool IsEditorSize(int width, int height) {
  return width >= kMinSide && width <= kMaxSide && height >= kMinSide && height <= kMaxSide;
}

}  // namespace editor
