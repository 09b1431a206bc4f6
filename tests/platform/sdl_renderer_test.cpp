// Drawing the scene tree in the software renderer: order, alpha, shapes, sprites, texts.
#include "platform/sdl/scene_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/clock.h"
#include "platform/frame.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/sdl/software_canvas.h"
#include "platform/sdl/text_cache.h"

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

// Where a text wraps is decided in design units: at any window size it breaks into the same lines,
// also when its width only just holds a word ("Ranking" on the settings' small button).
TEST(TextWrapping, BreaksIntoTheSameLinesAtEveryScale) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  Fonts& fonts = Fonts::Shared();
  ASSERT_TRUE(fonts.ok()) << fonts.error();
  {
    TextCache cache(renderer, fonts);
    const auto lines = [&](const Text& text, float pixelsPerUnit, float width) {
      const TextBlock& block = cache.Get(text, pixelsPerUnit, width);
      TTF_Font* font = fonts.Get(static_cast<int>(std::lround(text.fontSize * pixelsPerUnit)), text.bold, text.family);
      return (block.height - TTF_FontHeight(font)) / TTF_FontLineSkip(font) + 1;
    };
    for (const char* words : {"Ranking", "Rate us", "How to play", "Welcome to Tessaplot"}) {
      Text text;
      text.text = words;
      text.fontSize = 44;
      text.bold = true;
      int designWidth = 0;
      TTF_SizeUTF8(fonts.Get(44, true, text.family), words, &designWidth, nullptr);
      for (int slack = -30; slack <= 2; slack += 4) {
        const float width = static_cast<float>(designWidth + slack);
        const int atFullSize = lines(text, 1.0f, width);
        for (float scale : {0.5f, 0.37f, 0.71f, 1.48f})
          EXPECT_EQ(lines(text, scale, width), atFullSize) << words << " in " << width << " units at " << scale;
      }
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// Confetti in two colours over a black canvas, with a grey card drawn after it over the left half.
class Confetti : public SceneDrawing {
 protected:
  static constexpr Color kMagenta{1, 0, 1, 1};
  static constexpr Color kCyan{0, 1, 1, 1};
  Node* canvas = nullptr;
  Node* effectNode = nullptr;

  void SetUp() override {
    SceneDrawing::SetUp();
    Time::Reset();
    canvas = &AddCanvas("Canvas", 0);
    Fill(*canvas, Color::Black());
    effectNode = &Box(*canvas, "Confetti", {0, 0, 1080, 1920});
    ParticleEffect& effect = effectNode->Add<ParticleEffect>();
    effect.colors = {kMagenta, kCyan};
    effect.count = 150;
    Fill(Box(*canvas, "Card", {0, 0, 540, 1920}), Color{0.5f, 0.5f, 0.5f, 1});
    scene.Start();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame::Run(scene, 1.0f / 60.0f);
  }
  // Pixels of each confetti colour left and right of the middle.
  struct Count {
    int magentaLeft = 0, magentaRight = 0, cyanRight = 0;
  };
  Count CountConfetti() {
    target.Draw(scene.root());
    Count count;
    SDL_Surface* s = target.surface();
    for (int y = 0; y < s->h; y += 2)
      for (int x = 0; x < s->w; x += 2) {
        Uint8 r, g, b;
        SDL_GetRGB(static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &r, &g, &b);
        const bool magenta = r > 250 && g < 5 && b > 250, cyan = r < 5 && g > 250 && b > 250;
        (x < 540 ? count.magentaLeft : count.magentaRight) += magenta;
        if (x >= 540) count.cyanRight += cyan;
      }
    return count;
  }
  std::vector<uint32_t> Pixels() {
    target.Draw(scene.root());
    const auto* p = static_cast<const uint32_t*>(target.surface()->pixels);
    return {p, p + target.surface()->h * (target.surface()->pitch / 4)};
  }
};

TEST_F(Confetti, RainsInItsColoursInItsPlaceOfTheDrawingOrderAndIsGoneAfterItsDuration) {
  ParticleEffect& effect = *effectNode->Get<ParticleEffect>();
  EXPECT_EQ(CountConfetti().magentaRight, 0) << "nothing before it plays";
  effect.Play();
  Frames(30);
  const Count count = CountConfetti();
  EXPECT_GT(count.magentaRight, 100);
  EXPECT_GT(count.cyanRight, 100);
  EXPECT_EQ(count.magentaLeft, 0) << "the card drawn after the effect covers it";

  Frames(static_cast<int>(effect.duration * 60) - 30 + 1);
  EXPECT_FALSE(effect.IsAlive());
  EXPECT_EQ(CountConfetti().magentaRight + CountConfetti().cyanRight, 0);
}

TEST_F(Confetti, ACopyRainsTheSameWayFromTheSameSeed) {
  effectNode->SetActive(false);  // a template, as the pool keeps it
  Node& copy = effectNode->Instantiate(canvas);
  copy.SetActive(true);
  copy.SetSiblingIndex(0);  // under the card again
  ParticleEffect& effect = *copy.Get<ParticleEffect>();
  const auto rain = [&] {
    Random::Seed(42);
    effect.Play();
    Frames(40);
    return Pixels();
  };
  const std::vector<uint32_t> first = rain();
  EXPECT_GT(CountConfetti().magentaRight, 100) << "the copy draws";
  effect.Stop();
  EXPECT_FALSE(effect.IsAlive());
  EXPECT_EQ(rain(), first);
}

// Pixel colours along a row of the output, one letter each: 'k' black, 'w' white, '.' anything
// else; runs of the same letter read as one.
std::string RowRuns(SDL_Surface* s, int y, int fromX, int toX) {
  std::string runs;
  for (int x = std::max(fromX, 0); x < std::min(toX, s->w); ++x) {
    Uint8 r, g, b;
    SDL_GetRGB(static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &r, &g, &b);
    const char c = r + g + b < 30 ? 'k' : r + g + b > 740 ? 'w' : '.';
    if (runs.empty() || runs.back() != c) runs += c;
  }
  return runs;
}

// A unit is a fraction of a pixel in a small window; its lines and gaps must still show, and
// rectangles that meet must still meet.
TEST(PixelSnapping, UnitLinesAndGapsShowAndMeetingRectanglesStayJoinedAtEveryWindowSize) {
  Scene scene;
  Node& canvas = scene.root().AddChild("Canvas");
  canvas.rect().StretchToParent();
  canvas.Add<Canvas>();
  canvas.Add<Image>().color = Color::White();
  const auto box = [](Node& parent, Rect r) -> Node& {
    Node& node = parent.AddChild("Box");
    node.rect().anchorMin = node.rect().anchorMax = node.rect().pivot = {0, 0};
    node.rect().anchoredPosition = {r.x, r.y};
    node.rect().sizeDelta = {r.width, r.height};
    return node;
  };
  const auto slot = [](Node& parent, int k, int of, Vec2 sizeDelta) -> Node& {
    Node& node = parent.AddChild("Slot");
    node.rect().anchorMin = {static_cast<float>(k) / of, 0};
    node.rect().anchorMax = {static_cast<float>(k + 1) / of, 1};
    node.rect().anchoredPosition = {0, 0};
    node.rect().sizeDelta = sizeDelta;
    return node;
  };
  constexpr int kSlots = 7;
  // Squares shrunk by a unit in their slots, as the board's are, over a grey strip; the fill is a
  // stretched child, as a square's is.
  Node& gapped = box(canvas, {100.3f, 1000, 700.6f, 100});
  gapped.Add<Image>().color = Color{0.5f, 0.5f, 0.5f, 1};
  for (int k = 0; k < kSlots; ++k) {
    Node& fill = slot(gapped, k, kSlots, {-1, -1}).AddChild("Fill");
    fill.rect().StretchToParent();
    fill.Add<Image>().color = Color::Black();
  }
  // Rectangles side by side: black and white in turn, no room between them for the grey below.
  Node& joined = box(canvas, {100.3f, 800, 700.6f, 100});
  joined.Add<Image>().color = Color{0.5f, 0.5f, 0.5f, 1};
  for (int k = 0; k < kSlots; ++k) slot(joined, k, kSlots, {0, 0}).Add<Image>().color = k % 2 ? Color::White() : Color::Black();
  // A black line a unit wide, and a grey rim three units round a white card.
  box(canvas, {450.4f, 1200, 1, 200}).Add<Image>().color = Color::Black();
  Node& card = box(canvas, {600, 1200, 200, 200});
  Node& rim = card.AddChild("Rim");
  rim.rect().StretchToParent();
  rim.rect().SetOffsetMin({-3, -3});
  rim.rect().SetOffsetMax({3, 3});
  rim.Add<Image>().color = Color::Black();
  Node& face = card.AddChild("Face");
  face.rect().StretchToParent();
  face.Add<Image>().color = Color::White();

  struct Size {
    int width, height;
  };
  for (const Size size : {Size{1080, 1920}, Size{540, 960}, Size{450, 800}, Size{1200, 1000}, Size{360, 640}}) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    SoftwareCanvas target(size.width, size.height);
    ASSERT_TRUE(target.ok()) << target.error();
    target.Draw(scene.root());
    const Letterbox fit = Letterbox::Fit(static_cast<float>(size.width), static_cast<float>(size.height));
    const auto px = [&](float x, float y) { return fit.CanvasToWindow({x, y}); };
    const auto runs = [&](float y, float fromX, float toX) {
      return RowRuns(target.surface(), static_cast<int>(px(0, y).y), static_cast<int>(std::floor(px(fromX, 0).x)),
                     static_cast<int>(std::ceil(px(toX, 0).x)));
    };
    EXPECT_EQ(runs(1050, 105, 795), "k.k.k.k.k.k.k") << "a gap between every two squares";
    EXPECT_EQ(runs(850, 105, 795), "kwkwkwk") << "seven rectangles, no seam between them";
    EXPECT_EQ(runs(1300, 440, 461), "wkw") << "the thin line";
    EXPECT_EQ(runs(1300, 590, 610), "wkw") << "the rim's left side";
  }
}

// A pop-up sliding in has anchors beyond its parent's edges; it and what it holds move as one
// piece, and nothing of it shows over the letterbox bars beside the canvas.
TEST(PixelSnapping, APanelMidSlideIsDrawnWithItsContentsWhereItsRectanglesAreAndNotOverTheBars) {
  Scene scene;
  Node& canvas = scene.root().AddChild("Canvas");
  canvas.rect().StretchToParent();
  canvas.Add<Canvas>();
  canvas.Add<Image>().color = Color{0.5f, 0.5f, 0.5f, 1};
  Node& panel = canvas.AddChild("Panel");
  panel.rect().anchorMin = {-0.3f, 0};
  panel.rect().anchorMax = {0.7f, 1};
  panel.rect().sizeDelta = {0, 0};
  panel.Add<Image>().color = Color::White();
  Node& button = panel.AddChild("Button");
  button.rect().anchorMin = button.rect().anchorMax = {0.5f, 0.5f};
  button.rect().sizeDelta = {200, 200};
  button.Add<Image>().color = Color::Black();
  Node& card = panel.AddChild("Card");  // stretched across a slot of the panel
  card.rect().anchorMin = {0.8f, 0.1f};
  card.rect().anchorMax = {0.9f, 0.2f};
  card.rect().sizeDelta = {0, 0};
  card.Add<Image>().color = Color::Black();

  // The panel spans canvas x -324 … 756: the button 116 … 316, the card 540 … 648.
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{1080, 1920}, Size{540, 960}, Size{1600, 1920}}) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    SoftwareCanvas target(size.width, size.height);
    ASSERT_TRUE(target.ok()) << target.error();
    target.Draw(scene.root());
    const Letterbox fit = Letterbox::Fit(static_cast<float>(size.width), static_cast<float>(size.height));
    const auto at = [&](float x, float y) {
      const Vec2 p = fit.CanvasToWindow({x, y});
      return RowRuns(target.surface(), static_cast<int>(p.y), static_cast<int>(p.x), static_cast<int>(p.x) + 1);
    };
    EXPECT_EQ(at(100, 960), "w");
    EXPECT_EQ(at(130, 960), "k") << "the button moves with the panel";
    EXPECT_EQ(at(300, 960), "k");
    EXPECT_EQ(at(340, 960), "w");
    EXPECT_EQ(at(560, 290), "k") << "the card moves with the panel";
    EXPECT_EQ(at(700, 290), "w");
    EXPECT_EQ(at(800, 960), ".") << "the canvas beyond the panel";
    if (fit.origin.x >= 1) {
      EXPECT_EQ(RowRuns(target.surface(), size.height / 2, 0, static_cast<int>(fit.origin.x)), "k")
          << "the bar stays black where the panel reaches past the canvas";
    }
  }
}

TEST(Fonts, AnUnreadableFontFileIsAClearErrorNotACrash) {
  Fonts fonts("/nonexistent/font.ttf", "/nonexistent/font.ttf");
  EXPECT_FALSE(fonts.ok());
  EXPECT_NE(fonts.error().find("/nonexistent/font.ttf"), std::string::npos) << fonts.error();
  EXPECT_EQ(fonts.Get(20, false), nullptr);
  EXPECT_FALSE(Fonts({}, {}).ok());
}

// The project's scripts install the two families; DejaVu Sans stands in for a missing one.
TEST(Fonts, FontconfigFindsTheGamesTypefacesAndOnlyTheFamilyAskedFor) {
  std::string error;
  const auto file = FindFontFile("DejaVu Sans", error);
  ASSERT_FALSE(file.empty()) << error;
  Fonts& fonts = Fonts::Shared();
  ASSERT_TRUE(fonts.ok()) << fonts.error();
  EXPECT_NE(fonts.files().rounded.filename().string().find("Quicksand"), std::string::npos) << fonts.files().rounded;
  EXPECT_NE(fonts.files().legible.filename().string().find("Inter-SemiBold"), std::string::npos) << fonts.files().legible;
  EXPECT_TRUE(FindFamilyFile("No Such Family Anywhere", "").empty()) << "no other family in its place";
  // Clue fitting reads the clue face's widest digit, a little under two-thirds of its size.
  const float digit = fonts.DigitWidth(FontFamily::Legible, false);
  EXPECT_GT(digit, 0.5f);
  EXPECT_LT(digit, 0.75f);
  EXPECT_EQ(Fonts({}, {}).DigitWidth(FontFamily::Legible, false), 0.0f);
}

}  // namespace
}  // namespace tp::sdl
