// Clue numbers of every shipped level, measured with the font and line breaking the game draws
// them with, on the game screen's board at 1080 wide: a column's numbers stand clear of the next
// column's, so that "11" beside "13" never reads as "1113", they are no smaller than that needs,
// and no level's clues are so long that the board picks a small font.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>
#include <nlohmann/json.hpp>

#include "platform/resources.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/text_layout.h"
#include "platform/text_markup.h"
#include "puzzle/picture_data.h"
#include "tests/puzzle/designed_board.h"

namespace tessaplot_test {
namespace {

namespace fs = std::filesystem;

const fs::path kPacksDir = fs::path(TESSAPLOT_SOURCE_DIR) / "assets" / "packs";
// The least room between neighbouring column numbers that reads as a gap.
constexpr int kVisibleGap = 6;
// The smallest clue font a shipped level may get: clues short enough for the table's larger sizes.
constexpr float kLeastShippedFont = 22;
// Boards this big are played zoomed in.
constexpr int32_t kZoomedBoardSquares = 25 * 25;

struct ShippedLevel {
  std::string where;
  tp::Picture puzzle;
};

std::vector<ShippedLevel> ShippedLevels() {
  std::ifstream in(kPacksDir / "packs.json");
  const nlohmann::json manifest = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  std::vector<ShippedLevel> levels;
  if (!manifest.is_object() || !manifest.contains("packs")) return levels;
  for (const nlohmann::json& pack : manifest["packs"]) {
    const std::string folder = pack.value("name", "");
    std::vector<tp::Picture> pictures = tp::Resources::LoadPictures(kPacksDir / folder);
    // Sorted by name they alternate puzzle picture and result picture.
    for (size_t i = 0; i < pictures.size(); i += 2)
      levels.push_back({folder + "/" + pictures[i].name, std::move(pictures[i])});
  }
  return levels;
}

// The drawn width of each line of a text — one number a line in a column — at one pixel a unit.
std::vector<int> LineWidths(const tp::Text& text, float fontSize) {
  TTF_Font* font = tp::sdl::Fonts::Shared().Get(static_cast<int>(std::lround(fontSize)), text.bold, text.family);
  const tp::sdl::MeasureText measure = [font](std::string_view piece) {
    int width = 0;
    TTF_SizeUTF8(font, std::string(piece).c_str(), &width, nullptr);
    return width;
  };
  std::vector<int> widths;
  for (const tp::sdl::TextLine& line : tp::sdl::BreakLines(tp::ParseColorMarkup(text.text, text.color), 0, measure))
    widths.push_back(line.width);
  return widths;
}

// The text with every digit turned into the face's widest one at that size: what any number of
// as many digits may need. The clue face's digits need not all be as wide.
tp::Text WidestDigits(const tp::Text& text, float fontSize) {
  TTF_Font* font = tp::sdl::Fonts::Shared().Get(static_cast<int>(std::lround(fontSize)), text.bold, text.family);
  char widest = '0';
  int widestAdvance = 0;
  for (char digit = '0'; digit <= '9'; ++digit) {
    int advance = 0;
    TTF_GlyphMetrics(font, static_cast<Uint16>(digit), nullptr, nullptr, nullptr, nullptr, &advance);
    if (advance > widestAdvance) widest = digit, widestAdvance = advance;
  }
  tp::Text widened = text;
  for (char& c : widened.text)
    if (c >= '0' && c <= '9') c = widest;
  return widened;
}

// Whether every column's numbers, in the widest digits, at `fontSize` leave the visible gap inside
// their column, which keeps them that far from the neighbours' (numbers stand centred in their
// columns).
bool ColumnNumbersFit(Grid& grid, float fontSize) {
  for (int32_t x = 0; x < grid.size.x; ++x)
    for (int width : LineWidths(WidestDigits(*grid.GetCol(x)->text_mp, fontSize), fontSize))
      if (width + kVisibleGap > grid._cellSize.x) return false;
  return true;
}

// The font table's size for the board's clues: by the longest column clue, or by one less than
// the longest row clue when that is longer.
float TableFontSize(const Grid& grid) {
  int32_t longestColumn = 0;
  int32_t longestRow = 0;
  for (size_t u = 0; u < grid.columns.size(); ++u) {
    int32_t& longest = u < static_cast<size_t>(grid.size.x) ? longestColumn : longestRow;
    longest = std::max(longest, static_cast<int32_t>(grid.columns[u]->indicators.size()));
  }
  return Grid::FontSizeForIndex(longestRow > longestColumn ? longestRow - 1 : longestColumn);
}

TEST(ClueNumbers, ColumnNumbersOfEveryShippedLevelStandClearAtTheLargestSizeThatAllows) {
  ASSERT_TRUE(tp::sdl::Fonts::Shared().ok()) << tp::sdl::Fonts::Shared().error();
  DesignedBoard board;
  Grid& grid = *board.grid;
  const std::vector<ShippedLevel> levels = ShippedLevels();
  ASSERT_FALSE(levels.empty());
  for (const ShippedLevel& level : levels) {
    SCOPED_TRACE(level.where);
    const PictureData pic(level.puzzle);
    grid.SetupForData(pic);
    const float fontSize = grid.GetCol(0)->text_mp->fontSize;
    // Boards of 25 x 25 and more have columns too narrow for the larger sizes, whatever the clues:
    // there the column's width sets the font and the player zooms in, so their clues are held to
    // the table's size alone.
    if (grid.size.x * grid.size.y >= kZoomedBoardSquares)
      EXPECT_GE(TableFontSize(grid), kLeastShippedFont) << "clues too long to read when zoomed in";
    else
      EXPECT_GE(fontSize, kLeastShippedFont) << "clues too long to read: the board picks size " << fontSize;
    const float pitch = grid._cellSize.x;
    for (int32_t x = 0; x < grid.size.x; ++x) {
      const tp::Text& text = *grid.GetCol(x)->text_mp;
      for (int width : LineWidths(text, fontSize))
        EXPECT_LE(width + kVisibleGap, pitch) << "column " << x << " (" << grid.GetCol(x)->ToString() << ") at size "
                                              << fontSize << ": a number " << width << " wide in a column "
                                              << pitch << " wide";
    }
    // Smaller than the font table asks only as far as numbers of as many digits must be. The size
    // is chosen from the face's exact digit width, while the font renderer rounds each digit's
    // advance to whole pixels at each size, so a size or two more may just fit by that rounding;
    // a tenth more may not.
    float largest = fontSize;
    while (largest + 1 <= TableFontSize(grid) && ColumnNumbersFit(grid, largest + 1)) ++largest;
    EXPECT_LE(largest, fontSize * 1.1f) << "size " << largest << " fits as well";
  }
}

// The columns of a rendered text that carry ink, as runs [first, last] from left to right.
std::vector<std::pair<int, int>> InkRuns(TTF_Font* font, const std::string& text) {
  constexpr Uint8 kInk = 96;  // a pixel more than a faint edge of anti-aliasing
  SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{0, 0, 0, 255});
  SDL_Surface* pixels = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  std::vector<std::pair<int, int>> runs;
  for (int x = 0; pixels && x < pixels->w; ++x) {
    bool ink = false;
    for (int y = 0; y < pixels->h && !ink; ++y)
      ink = static_cast<const Uint8*>(pixels->pixels)[y * pixels->pitch + x * 4 + 3] >= kInk;
    if (ink && (runs.empty() || runs.back().second != x - 1))
      runs.emplace_back(x, x);
    else if (ink)
      runs.back().second = x;
  }
  SDL_FreeSurface(pixels);
  SDL_FreeSurface(drawn);
  return runs;
}

// The blank columns between the ink of the two glyph groups of `text`: 0 when they touch, -1 when
// it draws as more than two groups.
int InkGap(TTF_Font* font, const std::string& text) {
  const std::vector<std::pair<int, int>> runs = InkRuns(font, text);
  if (runs.size() == 1) return 0;
  return runs.size() == 2 ? runs[1].first - runs[0].second - 1 : -1;
}

// What the board puts between two numbers of a row clue, read from a row the board built.
std::string RowSeparator() {
  DesignedBoard board;
  board.Show({"#.#"});
  const std::string text = board.row(0).text_mp->text;
  return text.size() > 2 && text.front() == '1' && text.back() == '1' ? text.substr(1, text.size() - 2) : "";
}

// Whatever the size the board picks for its clues, two numbers of a row stand at least twice as
// far apart as the two digits of one number: "11  1" never reads "1 11" or "111".
TEST(ClueNumbers, RowNumbersStandTwiceAsFarApartAsTheDigitsOfOneNumber) {
  ASSERT_TRUE(tp::sdl::Fonts::Shared().ok()) << tp::sdl::Fonts::Shared().error();
  const std::string separator = RowSeparator();
  ASSERT_FALSE(separator.empty());
  const int smallest = static_cast<int>(Grid::kSmallestFontSize);
  const int largest = static_cast<int>(*std::max_element(Grid::kFontSizes.begin(), Grid::kFontSizes.end()));
  for (int size = smallest; size <= largest; ++size) {
    TTF_Font* font = tp::sdl::Fonts::Shared().Get(size, false, tp::FontFamily::Legible);
    ASSERT_NE(font, nullptr);
    int widestInside = 0;
    int narrowestBetween = std::numeric_limits<int>::max();
    std::string widestPair, narrowestPair;
    for (char a = '0'; a <= '9'; ++a)
      for (char b = '0'; b <= '9'; ++b) {
        const int inside = InkGap(font, {a, b});
        const int between = InkGap(font, std::string(1, a) + separator + b);
        ASSERT_GE(inside, 0) << a << b << " at size " << size << " draws as more than two digits";
        ASSERT_GT(between, 0) << a << separator << b << " at size " << size << " draws as one";
        if (inside > widestInside) widestInside = inside, widestPair = {a, b};
        if (between < narrowestBetween) narrowestBetween = between, narrowestPair = {a, ' ', b};
      }
    EXPECT_GE(narrowestBetween, 2 * widestInside)
        << "size " << size << ": \"" << narrowestPair << "\" leaves " << narrowestBetween << " px between numbers, \""
        << widestPair << "\" " << widestInside << " px between digits";
  }
}

// Row clues of every shipped level, at the size the board picks, stay inside their clue lines.
TEST(ClueNumbers, RowCluesOfEveryShippedLevelFitBesideTheBoard) {
  ASSERT_TRUE(tp::sdl::Fonts::Shared().ok()) << tp::sdl::Fonts::Shared().error();
  DesignedBoard board;
  Grid& grid = *board.grid;
  const std::vector<ShippedLevel> levels = ShippedLevels();
  ASSERT_FALSE(levels.empty());
  for (const ShippedLevel& level : levels) {
    SCOPED_TRACE(level.where);
    grid.SetupForData(PictureData(level.puzzle));
    for (int32_t y = 0; y < grid.size.y; ++y) {
      const tp::Text& text = *grid.GetRow(y)->text_mp;
      const float room = grid.GetRow(y)->rect().rect().width;
      for (int width : LineWidths(text, text.fontSize))
        EXPECT_LE(width, room) << "row " << y << " (" << grid.GetRow(y)->ToString() << ") at size " << text.fontSize;
    }
  }
}

}  // namespace
}  // namespace tessaplot_test
