// The canvas fitted into windows of other shapes.
#include "platform/sdl/letterbox.h"

#include <gtest/gtest.h>

namespace tp::sdl {
namespace {

TEST(Letterbox, AWideWindowGetsBarsLeftAndRight) {
  const Letterbox box = Letterbox::Fit(1920, 960);  // scale 0.5: the canvas is 540 wide
  EXPECT_FLOAT_EQ(box.scale, 0.5f);
  EXPECT_FLOAT_EQ(box.origin.x, 690.0f);
  EXPECT_FLOAT_EQ(box.origin.y, 0.0f);
  // Canvas corners: lower-left at the bottom of the window, y flipped.
  EXPECT_EQ(box.CanvasToWindow({0, 0}), (Vec2{690, 960}));
  EXPECT_EQ(box.CanvasToWindow({1080, 1920}), (Vec2{1230, 0}));
  EXPECT_EQ(box.WindowToCanvas({960, 480}), (Vec2{540, 960}));
  // Points in the bars fall outside the canvas.
  EXPECT_LT(box.WindowToCanvas({100, 480}).x, 0.0f);
  EXPECT_GT(box.WindowToCanvas({1800, 480}).x, 1080.0f);
}

TEST(Letterbox, ATallWindowGetsBarsAboveAndBelow) {
  const Letterbox box = Letterbox::Fit(540, 1200);
  EXPECT_FLOAT_EQ(box.scale, 0.5f);
  EXPECT_FLOAT_EQ(box.origin.y, 120.0f);
  EXPECT_GT(box.WindowToCanvas({270, 50}).y, 1920.0f);
  EXPECT_LT(box.WindowToCanvas({270, 1150}).y, 0.0f);
}

// A canvas that took a tall phone's shape fills a window of that shape: no bars, and canvas y is
// measured from its own bottom.
TEST(Letterbox, ACanvasOfTheWindowsShapeFillsIt) {
  const Letterbox box = Letterbox::Fit(540, 1170, {1080, 2340});
  EXPECT_FLOAT_EQ(box.scale, 0.5f);
  EXPECT_EQ(box.origin, (Vec2{0, 0}));
  EXPECT_EQ(box.CanvasToWindow({0, 2340}), (Vec2{0, 0}));
  EXPECT_EQ(box.WindowToCanvas({270, 1170}), (Vec2{540, 0}));
}

TEST(Letterbox, WindowAndCanvasPointsRoundTrip) {
  const Letterbox box = Letterbox::Fit(777, 1234);
  for (Vec2 p : {Vec2{0, 0}, Vec2{1080, 1920}, Vec2{123.5f, 1700}}) {
    const Vec2 back = box.WindowToCanvas(box.CanvasToWindow(p));
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
  }
}

}  // namespace
}  // namespace tp::sdl
