#pragma once
// A puzzle read from a picture: its size, which squares are solid, the pixel colours, its name and
// id, and the clue exports used by the puzzle tool.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/resources.h"

// The largest board, in squares a side. The board takes about 900 of the 1080 units across a
// phone screen beside its clues; at 40 squares a square is still about 20 units, roughly the
// size of a clue digit, and anything larger can no longer be tapped square by square.
inline constexpr int32_t kMaxBoardSide = 40;

class PictureData {
 public:
  // Reads the picture once. An absent picture gives a puzzle of size (0, 0) with no squares.
  explicit PictureData(std::shared_ptr<const tp::Picture> picture);
  // Keeps its own copy of the picture.
  explicit PictureData(const tp::Picture& picture);

  // Width (x) and height (y) in squares.
  tp::Vec2i size{0, 0};
  // One entry per square, rows from the TOP down: square (x, y) is element y × width + x.
  std::vector<bool> cells;
  std::vector<tp::Color> colors;

  const tp::Picture* texFrom() const { return texFrom_.get(); }
  const std::string& Name() const { return name_; }
  // The name's part after its first full stop, trimmed; computed once.
  const std::string& Id() const;

  static std::string GetIdFromName(std::string_view name);

  bool GetCell(int32_t x, int32_t y) const { return cells.at(static_cast<size_t>(x + y * size.x)); }
  // Run lengths of the solid squares of row `num` (hor) or column `num`, in line order.
  std::vector<int32_t> GetRowMap(int32_t num, bool hor) const;

  // Every clue as text: 1 = plain lines, 2 = one JSON object. Also logged as a warning.
  // Any other format gives the empty string.
  std::string SerializeData(int format) const;

 private:
  void Read();
  std::string SerializePlain() const;
  std::string SerializeJson() const;

  std::shared_ptr<const tp::Picture> texFrom_;
  std::string name_;
  mutable std::optional<std::string> _pictureId;
};
