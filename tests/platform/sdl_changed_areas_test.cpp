// Where two frames' draw lists differ: only the pixels of commands added, removed or changed,
// joined into a few rectangles, stretched copies taken in whole, and the whole output when the
// lists have too little in common.
#include "platform/sdl/changed_areas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tp::sdl {
namespace {

constexpr SDL_Rect kOutput{0, 0, 1000, 1000};
constexpr SDL_Color kGrey{200, 200, 200, 255};
constexpr SDL_Color kInk{20, 30, 60, 255};

// A board of 10 × 10 squares 50 pixels apart, as a frame draws it over its background.
DrawList Board(const std::function<void(DrawList&, int square)>& extra = {}) {
  DrawList list;
  list.Fill(kOutput, kOutput, kGrey);
  // The extra commands go in right after their square, in the middle of the list. The commands
  // behind them move along unchanged, and the comparison must still recognise them as the same.
  // Square 42 is column 2, row 4, so it lies at (100, 200).
  for (int square = 0; square < 100; ++square) {
    list.Fill(kOutput, {(square % 10) * 50, (square / 10) * 50, 40, 40}, {255, 255, 255, 255});
    if (extra) extra(list, square);
  }
  return list;
}

// SDL_Rect is a plain C struct without a comparison. Code in this namespace finds this operator,
// but the templates behind EXPECT_EQ would not, so the tests compare inside EXPECT_TRUE.
bool operator==(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

std::string Describe(const std::vector<SDL_Rect>& areas) {
  std::string text;
  for (const SDL_Rect& r : areas)
    text += "(" + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
            std::to_string(r.h) + ") ";
  return text;
}

// Serves as an identity only; no texture lies at this address, so it must not be dereferenced or
// drawn.
auto* const kFakeTexture = reinterpret_cast<SDL_Texture*>(0x1000);

TEST(ChangedAreas, OnlyWhatDiffersIsRedrawn) {
  struct Case {
    const char* what;
    std::function<void(DrawList&, int)> before, after;
    std::vector<SDL_Rect> expected;
  };
  // The returned function outlives this call, so it must hold the square's number by value.
  const auto ink = [](int at) {
    return [at](DrawList& list, int square) {
      if (square == at) list.Fill(kOutput, {(square % 10) * 50, (square / 10) * 50, 40, 40}, kInk);
    };
  };
  // Source and target are both 30 x 20, so the copy is not stretched and the changed area is just
  // the label.
  const auto label = [](int at, uint64_t serial) {
    return [at, serial](DrawList& list, int square) {
      if (square == at) list.Copy(kOutput, kFakeTexture, serial, {0, 0, 30, 20}, {(square % 10) * 50, (square / 10) * 50, 30, 20}, kInk);
    };
  };
  // Squares 42 and 43 start at x 100 and 150, and joining them takes in the 10-pixel gap: 100 to
  // 190 is 90 wide. Squares 0 and 99 lie at opposite corners of the board and stay separate.
  const std::vector<Case> cases = {
      {"the same frame", {}, {}, {}},
      {"a square painted", {}, ink(42), {{100, 200, 40, 40}}},
      {"a square cleared", ink(42), {}, {{100, 200, 40, 40}}},
      {"the paint moved on", ink(42), ink(43), {{100, 200, 90, 40}}},  // two neighbours: one area
      {"two squares far apart",
       [](DrawList&, int) {},
       [](DrawList& list, int square) {
         if (square == 0 || square == 99) list.Fill(kOutput, {(square % 10) * 50, (square / 10) * 50, 40, 40}, kInk);
       },
       {{0, 0, 40, 40}, {450, 450, 40, 40}}},
      // A freed texture's address came back with other pixels: its new number tells them apart.
      {"a texture made anew at the same address", label(7, 1), label(7, 2), {{350, 0, 30, 20}}},
  };
  // Puts the areas in reading order, so the expectations do not depend on the order in which they
  // are returned.
  const auto byPlace = [](const SDL_Rect& a, const SDL_Rect& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };
  for (const Case& c : cases) {
    std::vector<SDL_Rect> areas = ChangedAreas(Board(c.before), Board(c.after), kOutput);
    std::sort(areas.begin(), areas.end(), byPlace);
    // Must stop here on a mismatch, because the loop below indexes both lists by the same i.
    ASSERT_EQ(areas.size(), c.expected.size()) << c.what << ": " << Describe(areas);
    for (size_t i = 0; i < areas.size(); ++i) EXPECT_TRUE(areas[i] == c.expected[i]) << c.what << ": " << Describe(areas);
  }
}

TEST(ChangedAreas, AStretchedCopyReachedByAChangeIsTakenInWhole) {
  const auto picture = [](DrawList& list, SDL_Color tint) {
    list.Fill(kOutput, kOutput, kGrey);
    list.Copy(kOutput, kFakeTexture, 1, {0, 0, 10, 10}, {100, 100, 300, 300}, {255, 255, 255, 255});
    // The badge spans 380 to 420 and the picture 100 to 400. Only the badge's tint changes, but it
    // touches the stretched picture, so the area grows to both together: 100 to 420, or 320 each
    // way.
    list.Fill(kOutput, {380, 380, 40, 40}, tint);  // a badge over the picture's corner
  };
  DrawList before, after;
  picture(before, kInk);
  picture(after, {255, 0, 0, 255});
  const std::vector<SDL_Rect> areas = ChangedAreas(before, after, kOutput);
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_TRUE(areas[0] == (SDL_Rect{100, 100, 320, 320})) << Describe(areas);
}

TEST(ChangedAreas, AFrameWithLittleInCommonIsRedrawnWhole) {
  DrawList before = Board(), after;
  // The background colour differs too, so none of the 601 commands here matches one of the board's
  // 101.
  after.Fill(kOutput, kOutput, kInk);
  for (int i = 0; i < 600; ++i) after.Fill(kOutput, {i, i, 10, 10}, kGrey);
  const std::vector<SDL_Rect> areas = ChangedAreas(before, after, kOutput);
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_TRUE(areas[0] == kOutput) << Describe(areas);
}

TEST(ChangedAreas, ManySmallChangesComeBackAsAFewRectangles) {
  const auto everyOther = [](DrawList& list, int square) {
    // A row holds ten squares, so even numbers fall in even columns: the 50 changes form five
    // vertical stripes.
    if (square % 2 == 0) list.Fill(kOutput, {(square % 10) * 50, (square / 10) * 50, 40, 40}, kInk);
  };
  const std::vector<SDL_Rect> areas = ChangedAreas(Board(), Board(everyOther), kOutput);
  // The areas may be larger than the changes; what matters is that they are few and miss nothing.
  EXPECT_LE(areas.size(), static_cast<size_t>(kMaxChangedAreas));
  for (int square = 0; square < 100; square += 2) {
    const SDL_Rect painted{(square % 10) * 50, (square / 10) * 50, 40, 40};
    bool covered = false;
    for (const SDL_Rect& area : areas) {
      SDL_Rect inside;
      // A square counts when a single area contains it entirely, that is, when the intersection is
      // the square itself; two areas holding half each would not do.
      covered = covered || (SDL_IntersectRect(&area, &painted, &inside) && inside == painted);
    }
    EXPECT_TRUE(covered) << "square " << square << " in " << Describe(areas);
  }
}

}  // namespace
}  // namespace tp::sdl
