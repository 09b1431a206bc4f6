/*
 * Turns a picture into a puzzle: a solid flag and a colour for each pixel, and the run lengths of
 * the flags as clues. Both constructors end in Read, which fills size, cells and colors; the clue
 * and export methods work from those fields on each call. The two exports take their numbers from
 * GetRowMap and differ in the text around them.
 */
#include "puzzle/picture_data.h"

#include <string>

#include "platform/log.h"

namespace {

// Numbers joined by commas: "3,1,2"; nothing for an empty clue.
void AppendJoined(std::string& out, const std::vector<int32_t>& numbers) {
  for (size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) out += ',';
    out += std::to_string(numbers[i]);
  }
}

// Dark pixels are solid squares: r + g + b at most 1, summed in that order; alpha never counts.
bool IsSolidPixel(const tp::Color& c) { return c.r + c.g + c.b <= 1.0f; }

}  // namespace

PictureData::PictureData(std::shared_ptr<const tp::Picture> picture) : texFrom_(std::move(picture)) {
  Read();
}

PictureData::PictureData(const tp::Picture& picture)
    : PictureData(std::make_shared<const tp::Picture>(picture)) {}

void PictureData::Read() {
  if (!texFrom_) return;
  const tp::Picture& pic = *texFrom_;
  name_ = pic.name;
  // Widened before multiplying, so 65536 x 65536 gives 4294967296 instead of overflowing. Each
  // side is also tested by itself below, since -2 x -3 would pass as 6.
  const int64_t count = int64_t{pic.width} * pic.height;
  if (pic.width <= 0 || pic.height <= 0 || static_cast<int64_t>(pic.pixels.size()) < count) {
    // A broken picture would make every later read run past its pixels: keep the empty puzzle.
    tp::Log::Warning("Picture " + pic.name + " has " + std::to_string(pic.pixels.size()) +
                     " pixels for " + std::to_string(pic.width) + " x " +
                     std::to_string(pic.height) + "; it is not a puzzle");
    return;
  }
  size = {pic.width, pic.height};
  cells.resize(static_cast<size_t>(count));
  colors.resize(static_cast<size_t>(count));
  // The picture's rows run bottom to top; the puzzle's run top to bottom.
  for (int32_t y = 0; y < size.y; ++y) {
    // In a 4 x 3 picture, puzzle row 0 is read from element 4 × (3 - 1 - 0) = 8 on and written
    // from element 0 on.
    const size_t source = static_cast<size_t>(size.x) * static_cast<size_t>(size.y - 1 - y);
    const size_t target = static_cast<size_t>(size.x) * static_cast<size_t>(y);
    for (int32_t x = 0; x < size.x; ++x) {
      const tp::Color& pixel = pic.pixels[source + static_cast<size_t>(x)];
      cells[target + static_cast<size_t>(x)] = IsSolidPixel(pixel);
      colors[target + static_cast<size_t>(x)] = pixel;
    }
  }
}

const std::string& PictureData::Id() const {
  // The optional tells an empty id from one not yet worked out, so an empty result is not computed
  // again.
  if (!_pictureId) _pictureId = GetIdFromName(name_);
  return *_pictureId;
}

// "7. Red fox " gives "Red fox" and "a.b.c" gives "b.c"; a name without a full stop is trimmed
// whole, and "7." gives an empty id.
std::string PictureData::GetIdFromName(std::string_view name) {
  const size_t dot = name.find('.');
  if (dot != std::string_view::npos) name.remove_prefix(dot + 1);
  constexpr std::string_view kBlanks = " \t\n\r\f\v";
  const size_t first = name.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const size_t last = name.find_last_not_of(kBlanks);
  return std::string(name.substr(first, last - first + 1));
}

// Solid, solid, empty, solid gives 2, 1, and a line with no solid square gives an empty list. A
// solid square before this one means a run is already open, so back() has an element to raise.
std::vector<int32_t> PictureData::GetRowMap(int32_t num, bool hor) const {
  std::vector<int32_t> runs;
  const int32_t length = hor ? size.x : size.y;
  bool previousSolid = false;
  for (int32_t i = 0; i < length; ++i) {
    const bool solid = hor ? GetCell(i, num) : GetCell(num, i);
    if (solid) {
      if (previousSolid)
        ++runs.back();
      else
        runs.push_back(1);
    }
    previousSolid = solid;
  }
  return runs;
}

std::string PictureData::SerializeData(int format) const {
  std::string text;
  if (format == 1)
    text = SerializePlain();
  else if (format == 2)
    text = SerializeJson();
  tp::Log::Warning(text);
  return text;
}

std::string PictureData::SerializePlain() const {
  std::string out = "width " + std::to_string(size.x) + "\nheight " + std::to_string(size.y) + "\nrows\n";
  for (int32_t y = 0; y < size.y; ++y) {
    AppendJoined(out, GetRowMap(y, true));
    out += '\n';
  }
  out += "\ncolumns\n";
  for (int32_t x = 0; x < size.x; ++x) {
    AppendJoined(out, GetRowMap(x, false));
    out += '\n';
  }
  return out;
}

// The lists under "ver" are the rows' clues and those under "hor" the columns'. A puzzle two
// squares wide and one high, both solid, gives {"ver":[[2]],"hor":[[1],[1]]}.
std::string PictureData::SerializeJson() const {
  auto appendLines = [this](std::string& out, int32_t count, bool hor) {
    for (int32_t i = 0; i < count; ++i) {
      if (i > 0) out += ',';
      out += '[';
      AppendJoined(out, GetRowMap(i, hor));
      out += ']';
    }
  };
  std::string out = "{\"ver\":[";
  appendLines(out, size.y, true);
  out += "],\"hor\":[";
  appendLines(out, size.x, false);
  out += "]}";
  return out;
}
