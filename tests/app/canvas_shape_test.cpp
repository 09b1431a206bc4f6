// The canvas takes the screen's shape: its size for each kind of screen, and the game laid out on
// a tall phone with a cut-out as a script sees it.
#include <gtest/gtest.h>

#include <string>

#include "platform/canvas_shape.h"
#include "tests/play/play_fixture.h"

namespace tp::testing {
namespace {

TEST(CanvasShape, KeepsTheDesignWidthOnTallScreensAndTheDesignHeightOnWideOnes) {
  struct Case {
    float width, height;
    Vec2 canvas;
  };
  const Case cases[] = {
      {1080, 1920, {1080, 1920}},  // the design's own shape, to the unit
      {540, 960, {1080, 1920}},
      {1080, 2340, {1080, 2340}},  // 19.5:9
      {1080, 2400, {1080, 2400}},  // 20:9
      {360, 840, {1080, 2520}},    // 9:21, the tallest canvas
      {360, 900, {1080, 2520}},    // taller still: bars above and below
      {1200, 1920, {1200, 1920}},
      {1536, 2048, {1440, 1920}},  // 3:4, the widest canvas
      {1600, 1920, {1440, 1920}},  // wider still: bars at the sides
      {844, 390, {1440, 1920}},    // a phone on its side
      {0, 0, {1080, 1920}},        // no screen yet
  };
  for (const Case& c : cases) {
    const Vec2 canvas = CanvasSizeForScreen(c.width, c.height);
    EXPECT_NEAR(canvas.x, c.canvas.x, 0.01f) << c.width << "x" << c.height;
    EXPECT_NEAR(canvas.y, c.canvas.y, 0.01f) << c.width << "x" << c.height;
  }
}

class TallPhone : public PlayFixture {};

// 1080 × 2340 with a 120-unit cut-out and a 60-unit home bar: the top bar keeps to the top of the
// safe area, the controls to its bottom, the board stands in the middle of the room between, and
// every button takes touches over at least 132 × 132 units.
TEST_F(TallPhone, TheSnapshotGivesTheCanvasAndTheScreenIsAnchoredToItsEdges) {
  screen = {1080, 2340};
  safeTop = 120;
  safeBottom = 60;
  LaunchPack({{"##.#", "#..#", "#.##", "...."}});
  Script("wait 1");
  const nlohmann::json snapshot = runner->Snapshot();
  EXPECT_EQ(snapshot["canvas"], nlohmann::json::parse(R"({"width":1080,"height":2340})"));
  EXPECT_EQ(snapshot["safeArea"], nlohmann::json::parse(R"({"top":120,"bottom":60,"left":0,"right":0})"));
  EXPECT_EQ(snapshot["rotate"], false);
  // The safe area is 2160 high. The cut-out shifter moves the title rows 80 units further than on a
  // screen without one, and the board follows them; of the 160 units of room left, the square
  // board stands 80 lower: 120 + 486 + 80 + 80.
  EXPECT_EQ(snapshot["board"]["frame"], nlohmann::json::parse(R"({"x":200,"y":766,"width":836,"height":836})"));
  bool sawHint = false, sawPause = false;
  for (const auto& button : snapshot["buttons"]) {
    EXPECT_GE(button["width"], 132) << button;
    EXPECT_GE(button["height"], 132) << button;
    if (button["handler"] == "GameController.ToggleHint") {
      sawHint = true;
      EXPECT_EQ(button["y"], 2340 - 60 - (1920 - 1660)) << button;
    }
    if (button["handler"] == "CurrencyOverlay.OnBackClicked") {
      sawPause = true;
      EXPECT_EQ(button["y"], 120 + 76) << button;
    }
  }
  EXPECT_TRUE(sawHint && sawPause) << snapshot["buttons"];
  // A tap at a listed place still lands: the hint button's centre lights it.
  Script("press GameController.ToggleHint");
  EXPECT_EQ(Level()["hint"], true);
}

}  // namespace
}  // namespace tp::testing
