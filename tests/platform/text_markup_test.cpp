// Inline colour tags: runs, nesting, and text that only looks like a tag.
#include "platform/text_markup.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tp {

void PrintTo(const TextRun& run, std::ostream* out) {
  *out << '"' << run.text << "\" rgba(" << run.color.r << ", " << run.color.g << ", " << run.color.b << ", "
       << run.color.a << ")";
}

namespace {

constexpr Color kBase = Color::FromBytes(10, 20, 30);
constexpr Color kRed = Color::FromBytes(255, 0, 0);
constexpr Color kGreenHalf = Color::FromBytes(0, 255, 0, 128);
constexpr Color kBlue = Color::FromBytes(0, 0, 255);

struct Case {
  const char* name;
  const char* text;
  std::vector<TextRun> runs;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.text; }

class MarkupCases : public ::testing::TestWithParam<Case> {};

TEST_P(MarkupCases, GivesTheRuns) { EXPECT_EQ(ParseColorMarkup(GetParam().text, kBase), GetParam().runs); }

INSTANTIATE_TEST_SUITE_P(
    TextMarkup, MarkupCases,
    ::testing::Values(
        Case{"Plain", "12 3", {{"12 3", kBase}}},
        Case{"Empty", "", {}},
        Case{"SixDigits", "a<color=#FF0000>b</color>c", {{"a", kBase}, {"b", kRed}, {"c", kBase}}},
        Case{"EightDigitsLowerCase", "<color=#00ff0080>x</color>", {{"x", kGreenHalf}}},
        Case{"Nested", "<color=#FF0000>r<color=#0000FF>b</color>r</color>n",
             {{"r", kRed}, {"b", kBlue}, {"r", kRed}, {"n", kBase}}},
        Case{"SameColourMerges", "<color=#0A141E>a</color>b", {{"ab", kBase}}},
        Case{"LeftOpenColoursTheRest", "a<color=#FF0000>b", {{"a", kBase}, {"b", kRed}}},
        Case{"StrayCloseIsText", "a</color>b", {{"a</color>b", kBase}}},
        Case{"BadHexIsText", "<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", kBase}}},
        Case{"WrongLengthIsText", "<color=#FFF>x", {{"<color=#FFF>x", kBase}}},
        Case{"NamedColourIsText", "<color=red>x</color>", {{"<color=red>x</color>", kBase}}},
        Case{"UnknownTagIsText", "<b>1</b> < 2", {{"<b>1</b> < 2", kBase}}},
        Case{"UnfinishedTagIsText", "x<color=#FF0000", {{"x<color=#FF0000", kBase}}},
        Case{"EmptyRunDropped", "<color=#FF0000></color>ok", {{"ok", kBase}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tp
