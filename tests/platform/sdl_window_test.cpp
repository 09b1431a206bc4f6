// The game's window on SDL's dummy screen (the tests' display).
#include "platform/sdl/window.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace tp::sdl {
namespace {

TEST(GameWindow, OpensShownWithARendererAndKnowsAStandInScreenIsNoDisplay) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  std::string driver;
  EXPECT_FALSE(Window::HasDisplay(driver));
  EXPECT_EQ(driver, "dummy");
  {
    // This screen has no OpenGL: the window still opens, for a renderer that needs none.
    Window window;
    ASSERT_TRUE(window.ok()) << window.error();
    EXPECT_NE(window.renderer(), nullptr);
    EXPECT_TRUE(SDL_GetWindowFlags(window.window()) & SDL_WINDOW_SHOWN);
  }
  {
    Window window({600, 800, false});
    ASSERT_TRUE(window.ok()) << window.error();
    EXPECT_EQ(window.PointSize(), (Vec2{600, 800})) << "the size asked for";
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The window's default size: the largest 9:16 inside the usable area, centred in it.
TEST(GameWindow, FitsTheLargestPortraitSizeCentredInTheUsableArea) {
  struct Case {
    SDL_Rect area, fit;
  };
  const Case cases[] = {
      {{0, 0, 1366, 728}, {478, 0, 409, 728}},      // a low laptop screen less its panel
      {{0, 32, 1920, 1048}, {665, 32, 589, 1048}},  // a panel at the top
      {{100, 0, 400, 1000}, {100, 144, 400, 711}},  // narrower than 9:16: the width decides
      {{0, 0, 1080, 1920}, {0, 0, 1080, 1920}},
  };
  for (const Case& c : cases) {
    const SDL_Rect got = FitPortrait(c.area);
    EXPECT_EQ((std::array{got.x, got.y, got.w, got.h}), (std::array{c.fit.x, c.fit.y, c.fit.w, c.fit.h}))
        << c.area.w << " x " << c.area.h;
  }
}

}  // namespace
}  // namespace tp::sdl
