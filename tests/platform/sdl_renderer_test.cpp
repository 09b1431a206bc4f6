// Drawing the scene tree in the software renderer: order, alpha, shapes, sprites, texts.
#include "platform/sdl/scene_renderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/log.h"
#include "platform/scene.h"
#include "platform/sdl/software_canvas.h"

namespace tp::sdl {
namespace {

struct Rgb {
  int r, g, b;
};

class SceneDrawing : public ::testing::Test {
 protected:
  Scene scene;
  SoftwareCanvas target;  // 1080 × 1920: one pixel per canvas unit

  void SetUp() override { ASSERT_TRUE(target.ok()) << target.error(); }

  Node& AddCanvas(const std::string& name, int sortingOrder) {
    Node& node = scene.root().AddChild(name);
    node.rect().StretchToParent();
    node.Add<Canvas>().sortingOrder = sortingOrder;
    return node;
  }
  // A child rectangle placed by its lower-left corner in canvas units.
  static Node& Box(Node& parent, const std::string& name, Rect r) {
    Node& node = parent.AddChild(name);
    node.rect().anchorMin = node.rect().anchorMax = {0, 0};
    node.rect().pivot = {0, 0};
    node.rect().anchoredPosition = {r.x, r.y};
    node.rect().sizeDelta = {r.width, r.height};
    return node;
  }
  static Image& Fill(Node& node, Color color) {
    Image& image = node.Add<Image>();
    image.color = color;
    return image;
  }
  // The pixel at a canvas point (y up).
  Rgb At(float x, float y) {
    SDL_Surface* s = target.surface();
    const int px = static_cast<int>(x), py = static_cast<int>(1920 - y);
    const uint32_t v = static_cast<const uint32_t*>(s->pixels)[py * (s->pitch / 4) + px];
    Uint8 r, g, b;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return {r, g, b};
  }
  void ExpectColor(float x, float y, Rgb want, int tolerance = 2) {
    const Rgb got = At(x, y);
    EXPECT_NEAR(got.r, want.r, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(got.g, want.g, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(got.b, want.b, tolerance) << "at " << x << "," << y;
  }
};

TEST_F(SceneDrawing, CanvasesInSortingOrderChildrenOverParentsAndHiddenPartsSkipped) {
  Node& top = AddCanvas("Top", 5);
  Node& bottom = AddCanvas("Bottom", 1);
  Fill(Box(top, "Red", {0, 0, 300, 300}), Color{1, 0, 0, 1});
  Node& blue = Box(bottom, "Blue", {0, 0, 600, 600});
  Fill(blue, Color{0, 0, 1, 1});
  Fill(Box(blue, "Green", {400, 400, 100, 100}), Color{0, 1, 0, 1});
  Fill(Box(bottom, "Inactive", {0, 500, 100, 100}), Color{1, 1, 1, 1}).node().SetActive(false);
  Fill(Box(bottom, "Disabled", {100, 500, 100, 100}), Color{1, 1, 1, 1}).SetEnabled(false);
  // A nested canvas under the blue one, sorted below it: drawn first, so the blue covers it.
  Node& nested = Box(bottom, "Nested", {200, 500, 100, 100});
  nested.Add<Canvas>().sortingOrder = 0;
  Fill(nested, Color{1, 1, 0, 1});

  target.Draw(scene.root());
  ExpectColor(150, 150, {255, 0, 0});
  ExpectColor(450, 450, {0, 255, 0});
  ExpectColor(50, 550, {0, 0, 255});
  ExpectColor(150, 550, {0, 0, 255});
  ExpectColor(250, 550, {0, 0, 255});
  ExpectColor(800, 800, {0, 0, 0});  // nothing: the clear colour
}

TEST_F(SceneDrawing, AlphaIsTheColoursTimesTheOpacityGroups) {
  Node& canvas = AddCanvas("Canvas", 0);
  Fill(canvas, Color::White());
  Node& group = Box(canvas, "Group", {0, 0, 400, 400});
  group.Add<OpacityGroup>().alpha = 0.5f;
  Fill(Box(group, "Half", {0, 0, 200, 200}), Color{0, 0, 0, 0.5f});
  Node& own = Box(group, "Own", {200, 0, 200, 200});
  auto& ignoring = own.Add<OpacityGroup>();
  ignoring.ignoreParentGroups = true;
  Fill(own, Color::Black());

  target.Draw(scene.root());
  ExpectColor(100, 100, {191, 191, 191});  // a quarter black over white
  ExpectColor(300, 100, {0, 0, 0});        // ignores the outer group
}

TEST_F(SceneDrawing, RotatedAndScaledRectanglesAndRadialFills) {
  Node& canvas = AddCanvas("Canvas", 0);
  Node& diamond = Box(canvas, "Diamond", {500, 500, 200, 200});
  diamond.rect().pivot = {0.5f, 0.5f};
  diamond.rect().anchoredPosition = {600, 600};
  diamond.rect().localRotation = 45;
  Fill(diamond, Color{1, 0, 0, 1});
  Node& pie = Box(canvas, "Pie", {100, 1100, 400, 400});
  pie.rect().localScale = {0.5f, 0.5f};  // drawn 200 × 200 from its lower-left corner
  Image& fill = Fill(pie, Color{0, 1, 0, 1});
  fill.type = ImageType::Filled;
  fill.fillMethod = FillMethod::Radial360;
  fill.fillOrigin = 0;
  fill.fillAmount = 0.25f;  // lower-left quarter

  target.Draw(scene.root());
  ExpectColor(600, 735, {255, 0, 0});  // the top tip reaches 600 + 141
  ExpectColor(505, 505, {0, 0, 0});    // a corner of the unrotated square stays empty
  ExpectColor(150, 1150, {0, 255, 0});
  ExpectColor(250, 1250, {0, 0, 0});
  ExpectColor(150, 1250, {0, 0, 0});
}

TEST_F(SceneDrawing, RawPicturesAndSvgIconsAreDrawnUpright) {
  Node& canvas = AddCanvas("Canvas", 0);
  auto picture = std::make_shared<Picture>();
  picture->width = 1;
  picture->height = 2;
  picture->pixels = {Color{1, 0, 0, 1}, Color{0, 0, 1, 1}};  // bottom row first
  Box(canvas, "Raw", {0, 0, 100, 200}).Add<RawImage>().texture = picture;

  const auto svg = std::filesystem::temp_directory_path() / "tessaplot-icon-test.svg";
  std::ofstream(svg) << "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                        "<rect x='0' y='0' width='10' height='5' fill='#00ff00'/></svg>";
  auto sprite = std::make_shared<Sprite>();
  sprite->file = svg;
  Image& icon = Box(canvas, "Icon", {300, 300, 200, 200}).Add<Image>();
  icon.sprite = sprite;
  auto missing = std::make_shared<Sprite>();
  missing->file = "/nonexistent/icon.png";
  Box(canvas, "Missing", {600, 300, 200, 200}).Add<Image>().sprite = missing;
  Log::TakeWarnings();

  target.Draw(scene.root());
  target.Draw(scene.root());
  ExpectColor(50, 50, {255, 0, 0}, 40);
  ExpectColor(50, 180, {0, 0, 255}, 40);
  ExpectColor(400, 470, {0, 255, 0});  // the SVG's top half
  ExpectColor(400, 330, {0, 0, 0});
  ExpectColor(700, 400, {0, 0, 0});
  EXPECT_EQ(Log::TakeWarnings().size(), 1u);  // the missing file, once
  std::filesystem::remove(svg);
}

TEST_F(SceneDrawing, TextIsRenderedAgainOnlyWhenWhatItShowsChanges) {
  Node& canvas = AddCanvas("Canvas", 0);
  Text& text = Box(canvas, "Label", {100, 100, 600, 200}).Add<Text>();
  text.text = "Coins <color=#FFCC00>120</color>";
  text.fontSize = 60;
  const auto renders = [&] { return target.renderer().texts().renders(); };

  target.Draw(scene.root());
  target.Draw(scene.root());
  EXPECT_EQ(renders(), 1);
  text.color.a = 0.3f;  // a fade is applied when drawing
  target.Draw(scene.root());
  EXPECT_EQ(renders(), 1);
  text.color = Color{1, 0, 0, 1};
  target.Draw(scene.root());
  EXPECT_EQ(renders(), 2);
  text.text = "Coins 121";
  target.Draw(scene.root());
  EXPECT_EQ(renders(), 3);
}

TEST(Fonts, AnUnreadableFontFileIsAClearErrorNotACrash) {
  Fonts fonts("/nonexistent/font.ttf", "/nonexistent/font.ttf");
  EXPECT_FALSE(fonts.ok());
  EXPECT_NE(fonts.error().find("/nonexistent/font.ttf"), std::string::npos) << fonts.error();
  EXPECT_EQ(fonts.Get(20, false), nullptr);
  EXPECT_FALSE(Fonts({}, {}).ok());
}

TEST(Fonts, FontconfigFindsTheGamesTypeface) {
  std::string error;
  const auto file = FindFontFile("DejaVu Sans", error);
  ASSERT_FALSE(file.empty()) << error;
  EXPECT_TRUE(Fonts::Shared().ok()) << Fonts::Shared().error();
}

}  // namespace
}  // namespace tp::sdl
