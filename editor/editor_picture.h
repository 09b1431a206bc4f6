#pragma once
// The picture a maker draws: a rectangle of squares, each solid or empty, rows from the top.

#include <cstdint>
#include <string>
#include <vector>

namespace editor {

// The sides a made puzzle may have, in squares.
inline constexpr int kMinSide = 5;
inline constexpr int kMaxSide = 30;

struct EditorPicture {
  int width = 0;
  int height = 0;
  // Square (x, y) at y × width + x; true = solid.
  std::vector<bool> cells;

  EditorPicture() = default;
  EditorPicture(int w, int h) : width(w), height(h), cells(static_cast<size_t>(w) * static_cast<size_t>(h), false) {}

  bool At(int x, int y) const { return cells[static_cast<size_t>(y * width + x)]; }
  void Set(int x, int y, bool solid) { cells[static_cast<size_t>(y * width + x)] = solid; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  bool AnySolid() const;
  // "?" for an empty square and "O" for a solid one, rows from the top: the board's letters.
  std::string Letters() const;
  bool operator==(const EditorPicture&) const = default;
};

// True for sides within kMinSide … kMaxSide.
bool IsEditorSize(int width, int height);

}  // namespace editor
