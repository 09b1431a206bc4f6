// The shapes images draw: nine-slices, linear fills and radial fills.
#include "platform/sdl/image_mesh.h"

#include <gtest/gtest.h>

#include <memory>

namespace tp::sdl {
namespace {

// Builds meshes from hand-made Image settings and compares their corners, texture coordinates and
// covered area with values worked out by hand. Filled prepares the fill tests' images,
// BuildImageMesh turns an image, a rectangle and a sprite size into quads or triangles, and Area
// adds both kinds up. A quad's corners run lower-left, upper-left, upper-right, lower-right, which
// Area and the index checks rely on.
float Area(const Mesh& mesh) {
  float area = 0;
  for (const auto& t : mesh.triangles) {
    const Vec2 a = t[1].position - t[0].position, b = t[2].position - t[0].position;
    // Half the cross product of two edges; the absolute value makes the winding order irrelevant.
    area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
  }
  for (const auto& q : mesh.quads) area += (q[3].position.x - q[0].position.x) * (q[1].position.y - q[0].position.y);
  return area;
}

Image Filled(FillMethod method, int origin, float amount, bool clockwise = true) {
  Image image;
  image.type = ImageType::Filled;
  image.fillMethod = method;
  // What the number means depends on the method: 0 is the bottom for vertical and radial fills,
  // while 1 is the right edge for a horizontal one.
  image.fillOrigin = origin;
  image.fillAmount = amount;
  image.fillClockwise = clockwise;
  return image;
}

// Centred on zero, so the sign of a coordinate tells which quarter a vertex lies in.
constexpr Rect kRect{-100, -50, 200, 100};

TEST(ImageMesh, NineSliceKeepsCornersAndShrinksThemInSmallRects) {
  Image image;
  image.type = ImageType::Sliced;
  auto sprite = std::make_shared<Sprite>();
  sprite->border[0] = sprite->border[1] = sprite->border[2] = sprite->border[3] = 10;
  sprite->pixelsPerUnit = 0.5f;  // corners 20 units
  image.sprite = sprite;

  const Mesh mesh = BuildImageMesh(image, kRect, {30, 30});
  ASSERT_EQ(mesh.quads.size(), 9u);
  const auto& lowerLeft = mesh.quads[0];
  EXPECT_EQ(lowerLeft[2].position, (Vec2{-80, -30}));
  // The border takes 10 of the sprite's 30 pixels, whatever size the corner is drawn at.
  EXPECT_NEAR(lowerLeft[2].uv.x, 1.0f / 3, 1e-6);
  EXPECT_EQ(mesh.quads[8][2].position, (Vec2{100, 50}));
  EXPECT_FLOAT_EQ(Area(mesh), 200 * 100);

  const Mesh small = BuildImageMesh(image, {0, 0, 30, 100}, {30, 30});
  // Both corners shrink by the same factor, 30 / 40, so 20 becomes 15.
  EXPECT_EQ(small.quads[0][2].position.x, 15.0f);  // 20 + 20 shrunk to fit 30
  EXPECT_EQ(small.quads.size(), 6u);               // no middle column left
}

TEST(ImageMesh, LinearFillsClipFromTheirOrigin) {
  const Mesh right = BuildImageMesh(Filled(FillMethod::Horizontal, 1, 0.25f), kRect, {});
  ASSERT_EQ(right.quads.size(), 1u);
  // A quarter of 200 units is kept at the right: 100 - 50 = 50. The texture is cut in step,
  // starting at 0.75, rather than squeezed.
  EXPECT_EQ(right.quads[0][0].position, (Vec2{50, -50}));
  EXPECT_FLOAT_EQ(right.quads[0][0].uv.x, 0.75f);
  const Mesh bottom = BuildImageMesh(Filled(FillMethod::Vertical, 0, 0.5f), kRect, {});
  EXPECT_EQ(bottom.quads[0][1].position, (Vec2{-100, 0}));
  EXPECT_TRUE(BuildImageMesh(Filled(FillMethod::Horizontal, 0, 0), kRect, {}).empty());
}

TEST(ImageMesh, RadialFillSweepsFromItsOriginExactlyToTheCorners) {
  // A quarter clockwise from the bottom covers the lower-left quarter of the rectangle.
  const Mesh quarter = BuildImageMesh(Filled(FillMethod::Radial360, 0, 0.25f), kRect, {});
  EXPECT_NEAR(Area(quarter), 200 * 100 / 4.0f, 1e-2);
  // The area alone would fit any quarter; the signs show that it is the lower-left one.
  for (const auto& t : quarter.triangles)
    for (const MeshVertex& v : t) {
      EXPECT_LE(v.position.x, 1e-3f);
      EXPECT_LE(v.position.y, 1e-3f);
    }
  // Counter-clockwise from the top: the upper-left quarter.
  const Mesh ccw = BuildImageMesh(Filled(FillMethod::Radial360, 2, 0.25f, false), kRect, {});
  for (const auto& t : ccw.triangles)
    for (const MeshVertex& v : t) EXPECT_GE(v.position.y, -1e-3f);
  EXPECT_NEAR(Area(BuildImageMesh(Filled(FillMethod::Radial360, 1, 0.5f), kRect, {})), 200 * 100 / 2.0f, 1e-2);
  // A full turn must cover the rectangle just once, since Area would count an overlap twice.
  EXPECT_NEAR(Area(BuildImageMesh(Filled(FillMethod::Radial360, 3, 1.0f), kRect, {})), 200 * 100, 1e-1);
}

TEST(ImageMesh, PreservedAspectCentresTheSprite) {
  Image image;
  image.sprite = std::make_shared<Sprite>();
  image.preserveAspect = true;
  const Mesh mesh = BuildImageMesh(image, kRect, {50, 50});
  // The square sprite grows until it meets the height: 100 / 50 = 2, so it is 100 × 100 with 50
  // units free on either side.
  EXPECT_EQ(mesh.quads[0][0].position, (Vec2{-50, -50}));
  EXPECT_EQ(mesh.quads[0][2].position, (Vec2{50, 50}));
}

}  // namespace
}  // namespace tp::sdl
