// Screenshots: a small scene drawn headless, and the game binary's `screenshot` command.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/scene.h"
#include "platform/sdl/software_canvas.h"
#include "platform/ui.h"

namespace tp {
namespace {

namespace fs = std::filesystem;

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Picture ReadPng(const fs::path& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return nullptr;
  Picture rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
  SDL_FreeSurface(loaded);
  return rgba;
}

// Pixel (x, y) from the top-left, as r, g, b, a.
SDL_Color Pixel(const SDL_Surface& s, int x, int y) {
  const auto* p = static_cast<const uint8_t*>(s.pixels) + y * s.pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

class Screenshot : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("tessaplot-shot-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
};

Node& Placed(Node& parent, const std::string& name, Rect r) {
  Node& node = parent.AddChild(name);
  node.rect().anchorMin = node.rect().anchorMax = node.rect().pivot = {0, 0};
  node.rect().anchoredPosition = {r.x, r.y};
  node.rect().sizeDelta = {r.width, r.height};
  return node;
}

TEST_F(Screenshot, ShowsTheFilledRectangleAndTheColouredTextRun) {
  Scene scene;
  Node& canvas = scene.root().AddChild("Canvas");
  canvas.rect().StretchToParent();
  canvas.Add<Canvas>();
  Placed(canvas, "Red", {100, 1500, 200, 100}).Add<Image>().color = Color{1, 0, 0, 1};  // y up
  Text& text = Placed(canvas, "Text", {500, 300, 400, 400}).Add<Text>();
  text.text = "<color=#00FF00FF>I</color>";
  text.fontSize = 300;

  const fs::path file = dir / "scene.png";
  std::string error;
  ASSERT_TRUE(sdl::WriteScreenshot(scene.root(), file, error)) << error;
  const Picture png = ReadPng(file);
  ASSERT_TRUE(png) << IMG_GetError();
  ASSERT_EQ(png->w, 1080);
  ASSERT_EQ(png->h, 1920);

  // The rectangle spans x 100..300 and, from the top, y 320..420.
  for (auto [x, y] : {std::pair{101, 321}, {200, 370}, {298, 418}}) {
    const SDL_Color c = Pixel(*png, x, y);
    EXPECT_TRUE(c.r == 255 && c.g == 0 && c.b == 0) << x << "," << y;
  }
  // The text rectangle spans x 500..900 and, from the top, y 1220..1620.
  int green = 0, other = 0;
  for (int y = 1220; y < 1620; ++y)
    for (int x = 500; x < 900; ++x) {
      const SDL_Color c = Pixel(*png, x, y);
      if (c.g > 200 && c.r < 40 && c.b < 40) ++green;
      else if (c.r || c.g || c.b) ++other;
    }
  EXPECT_GT(green, 2000);
  // Elsewhere: the background.
  for (auto [x, y] : {std::pair{20, 20}, {700, 700}, {1000, 1900}, {400, 1400}}) {
    const SDL_Color c = Pixel(*png, x, y);
    EXPECT_TRUE(c.r == 0 && c.g == 0 && c.b == 0) << x << "," << y;
  }
}

TEST_F(Screenshot, AnUnwritableFileIsAnError) {
  Scene scene;
  std::string error;
  EXPECT_FALSE(sdl::WriteScreenshot(scene.root(), dir / "missing" / "folder" / "x.png", error));
  EXPECT_NE(error.find("x.png"), std::string::npos) << error;
}

// The game binary's screenshot four seconds in, with these extra options.
Picture HarnessShot(const fs::path& dir, const std::string& options) {
  const fs::path shot = dir / "game.png";
  std::ofstream(dir / "shot.script") << "wait 4\nscreenshot " << shot.string() << "\n";
  const std::string command = std::string("'") + TESSAPLOT_BINARY + "' --headless " + options + " --script '" +
                              (dir / "shot.script").string() + "' --data-dir '" + (dir / "data").string() +
                              "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return nullptr;
  return ReadPng(shot);
}

TEST_F(Screenshot, TheHarnessWritesWhatThePlayerSeesAfterFourSeconds) {
  const Picture png = HarnessShot(dir, "");
  ASSERT_TRUE(png) << IMG_GetError();
  EXPECT_EQ(png->w, 1080);
  EXPECT_EQ(png->h, 1920);
  // Something was drawn: not one flat colour.
  const SDL_Color first = Pixel(*png, 0, 0);
  bool varied = false;
  for (int y = 0; y < png->h && !varied; y += 7)
    for (int x = 0; x < png->w && !varied; x += 7) {
      const SDL_Color c = Pixel(*png, x, y);
      varied = c.r != first.r || c.g != first.g || c.b != first.b;
    }
  EXPECT_TRUE(varied);
}

// A phone taller than the canvas grows (9:21): the canvas is 1080 × 2520, scaled to the width,
// and what is left above and below is drawn in the page colour, never black.
TEST_F(Screenshot, BeyondTheTallestCanvasTheBarsTakeThePageColour) {
  const Picture png = HarnessShot(dir, "--screen 400x1000");
  ASSERT_TRUE(png) << IMG_GetError();
  EXPECT_EQ(png->w, 400);
  EXPECT_EQ(png->h, 1000);
  // 400 × 933 of game (1080 × 2520 at 0.37), 33 pixels of bar above and below.
  for (int y : {0, 30, 970, 999}) {
    const SDL_Color bar = Pixel(*png, 200, y);
    EXPECT_TRUE(bar.r == 0xF7 && bar.g == 0xF9 && bar.b == 0xFC) << "row " << y;
  }
}

}  // namespace
}  // namespace tp
