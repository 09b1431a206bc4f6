// Breaking text into lines, with a font where every byte is 10 pixels wide.
#include "platform/sdl/text_layout.h"

#include <gtest/gtest.h>

namespace tp::sdl {
namespace {

const MeasureText kTenPerByte = [](std::string_view text) { return static_cast<int>(text.size()) * 10; };

std::vector<std::string> Lines(const std::string& text, int maxWidth) {
  std::vector<std::string> out;
  for (const TextLine& line : BreakLines(ParseColorMarkup(text, Color::White()), maxWidth, kTenPerByte)) {
    std::string joined;
    for (const LinePiece& piece : line.pieces) joined += piece.text;
    out.push_back(joined);
  }
  return out;
}

using Strings = std::vector<std::string>;

TEST(TextLayout, WrapsAtWordBoundariesWithinTheWidth) {
  EXPECT_EQ(Lines("one two three four", 90), (Strings{"one two", "three", "four"}));
  EXPECT_EQ(Lines("one two three four", 70), (Strings{"one two", "three", "four"}));  // exactly 70 fits
  EXPECT_EQ(Lines("one two", 0), (Strings{"one two"}));                              // no wrapping
  for (const TextLine& line : BreakLines({{"aa bb cc dd ee", Color::White()}}, 55, kTenPerByte))
    EXPECT_LE(line.width, 55);
}

TEST(TextLayout, NewlinesBreakAndSpacesAtTheBreakAreDropped) {
  EXPECT_EQ(Lines("a\n\nb", 0), (Strings{"a", "", "b"}));
  EXPECT_EQ(Lines("  lead", 0), (Strings{"  lead"}));
  EXPECT_EQ(Lines("abc    def  ", 50), (Strings{"abc", "def"}));
  EXPECT_EQ(Lines("", 50), (Strings{""}));
}

TEST(TextLayout, AWordWiderThanTheWidthIsSplitBetweenCharacters) {
  EXPECT_EQ(Lines("abcdefghij", 40), (Strings{"abcd", "efgh", "ij"}));
  EXPECT_EQ(Lines("ab abcdefgh", 40), (Strings{"ab", "abcd", "efgh"}));
  EXPECT_EQ(Lines("abc", 5), (Strings{"a", "b", "c"}));  // at least one character a line
  // A two-byte character is never cut in half.
  EXPECT_EQ(Lines("\xC3\xA9\xC3\xA9", 30), (Strings{"\xC3\xA9", "\xC3\xA9"}));
}

TEST(TextLayout, ColouredRunsKeepTheirColourAcrossBreaks) {
  const auto lines = BreakLines(ParseColorMarkup("a<color=#FF0000>bc de</color>f", Color::White()), 30, kTenPerByte);
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[0].pieces.size(), 2u);
  EXPECT_EQ(lines[0].pieces[0].text, "a");
  EXPECT_EQ(lines[0].pieces[1].text, "bc");
  EXPECT_EQ(lines[0].pieces[1].color, Color::FromBytes(255, 0, 0));
  EXPECT_EQ(lines[0].pieces[1].width, 20);
  EXPECT_EQ(lines[1].pieces[0].text, "de");
  EXPECT_EQ(lines[1].pieces[1].text, "f");
  EXPECT_EQ(lines[1].width, 30);
}

}  // namespace
}  // namespace tp::sdl
