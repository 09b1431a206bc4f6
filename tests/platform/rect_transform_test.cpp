/*
 * Checks how anchors, pivot, offsets, scale and rotation combine into world coordinates, using
 * small node trees under one fixed panel. The tests set fields on child rectangles and compare
 * world rectangles or transformed points with values worked out by hand. The last test has no
 * fixed numbers: it reads a leaf, changes something above it, and compares the leaf with a new
 * copy of the same subtree.
 */
#include "platform/rect_transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/node.h"
#include "platform/scene.h"

namespace tp {
namespace {

// A 1000 × 500 panel at the lower-left corner of the canvas.
struct RectFixture : ::testing::Test {
  Scene scene;
  // Built from scene, so it must stay declared after it: members are initialised in declaration
  // order.
  Node& panel = scene.root().AddChild("panel");
  void SetUp() override {
    // With both anchors on one point the anchor box is empty, so sizeDelta below is the panel's
    // whole size.
    panel.rect().anchorMin = panel.rect().anchorMax = {0, 0};
    panel.rect().pivot = {0, 0};
    panel.rect().sizeDelta = {1000, 500};
  }
};

TEST_F(RectFixture, StretchedChildFollowsAnchorsAndOffsets) {
  RectTransform& child = panel.AddChild("child").rect();
  child.anchorMin = {0.1f, 0.2f};
  child.anchorMax = {0.5f, 1.0f};
  child.pivot = {0.5f, 0.5f};
  // Offsets are measured from the anchor box corners: a positive minimum and a negative maximum
  // both shrink the rectangle, here to 400 - 10 - 30 = 360 by 400 - 20 - 40 = 340.
  child.SetOffsetMin({10, 20});
  child.SetOffsetMax({-30, -40});
  // Anchor box: x 100..500, y 100..500; with the insets: x 110..470, y 120..460.
  const Rect world = child.WorldRect();
  EXPECT_FLOAT_EQ(world.x, 110);
  EXPECT_FLOAT_EQ(world.y, 120);
  EXPECT_FLOAT_EQ(world.width, 360);
  EXPECT_FLOAT_EQ(world.height, 340);
  EXPECT_FLOAT_EQ(child.offsetMin().x, 10);
  EXPECT_FLOAT_EQ(child.offsetMax().y, -40);
}

TEST_F(RectFixture, PivotDecidesWhereTheLocalOriginSits) {
  RectTransform& child = panel.AddChild("child").rect();
  child.anchorMin = child.anchorMax = {0, 1};  // top-left corner of the panel
  child.pivot = {0, 1};
  child.sizeDelta = {200, 100};
  child.anchoredPosition = {50, -25};
  EXPECT_FLOAT_EQ(child.rect().x, 0);
  EXPECT_FLOAT_EQ(child.rect().y, -100);  // y grows upwards: the rectangle hangs below its pivot
  // Local (0, 0) is the pivot itself: the anchor at (0, 500) plus (50, -25) gives (50, 475).
  const Vec2 topLeft = child.TransformPoint({0, 0});
  EXPECT_FLOAT_EQ(topLeft.x, 50);
  EXPECT_FLOAT_EQ(topLeft.y, 475);
}

TEST_F(RectFixture, ScreenPointToLocalPointRoundTripsThroughScaleAndRotation) {
  RectTransform& child = panel.AddChild("child").rect();
  child.anchoredPosition = {100, 50};
  child.localScale = {2, 2};
  child.localRotation = 90;
  // Doubling gives (20, 10), a counterclockwise quarter turn gives (-10, 20), and adding the
  // origin (600, 300) gives (590, 320).
  const Vec2 local{10, 5};
  const Vec2 world = child.TransformPoint(local);
  // Centre of the panel (500, 250) + position, then rotated a quarter turn and doubled.
  EXPECT_NEAR(world.x, 600 - 10, 1e-3);
  EXPECT_NEAR(world.y, 300 + 20, 1e-3);
  const Vec2 back = child.InverseTransformPoint(world);
  EXPECT_NEAR(back.x, local.x, 1e-3);
  EXPECT_NEAR(back.y, local.y, 1e-3);
}

TEST_F(RectFixture, KeepingWorldPlacementAcrossParents) {
  Node& a = panel.AddChild("a");
  a.rect().anchoredPosition = {100, 0};
  a.rect().localScale = {2, 2};
  Node& item = a.AddChild("item");
  item.rect().anchoredPosition = {10, 10};
  const Vec2 before = item.rect().TransformPoint({0, 0});
  // With true, the world placement is kept. The panel does not double its children as a did, so
  // the item's own scale has to become 2.
  item.SetParent(&panel, true);
  const Vec2 after = item.rect().TransformPoint({0, 0});
  EXPECT_NEAR(before.x, after.x, 1e-3);
  EXPECT_NEAR(before.y, after.y, 1e-3);
  EXPECT_FLOAT_EQ(item.rect().localScale->x, 2);
}

// The placement is kept between reads: every change above a rectangle must reach it. After each
// change, a grandchild read before it must agree with a copy of the tree worked out afresh.
TEST_F(RectFixture, KeptPlacementFollowsEveryChangeAbove) {
  Node& other = scene.root().AddChild("other");
  other.rect().sizeDelta = {300, 300};
  Node& middle = panel.AddChild("middle");
  middle.rect().anchorMin = {0.2f, 0.1f};
  middle.rect().anchorMax = {0.8f, 0.9f};
  middle.rect().sizeDelta = {0, 0};
  Node& leaf = middle.AddChild("leaf");
  // Stretched anchors make the leaf's size, not just its position, depend on its ancestors: at
  // first it is 0.5 * 600 - 10 = 290 wide and 0.5 * 400 + 20 = 220 high.
  leaf.rect().anchorMin = {0.5f, 0};
  leaf.rect().anchorMax = {1, 0.5f};
  leaf.rect().sizeDelta = {-10, 20};

  // The changes add up in this order. They also write in different ways (assignment, +=, SetX, a
  // setter, a new parent), and the leaf must notice them all.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"anchorMin", [&] { panel.rect().anchorMin = {0.1f, 0}; }},
      {"anchorMax", [&] { middle.rect().anchorMax = {1, 1}; }},
      {"pivot", [&] { middle.rect().pivot = {0, 1}; }},
      {"anchoredPosition", [&] { panel.rect().anchoredPosition += Vec2{15, -5}; }},
      {"sizeDelta", [&] { panel.rect().sizeDelta.SetX(640); }},
      {"offsets", [&] { middle.rect().SetOffsetMin({12, 8}); }},
      {"scale", [&] { panel.rect().localScale = {2, 0.5f}; }},
      {"rotation", [&] { middle.rect().localRotation = 30.0f; }},
      {"screen size", [&] { scene.root().rect().sizeDelta = {720, 1280}; }},
      {"new parent", [&] { middle.SetParent(&other); }},
  };
  for (const auto& [what, change] : changes) {
    (void)leaf.rect().WorldRect();  // kept from here on
    change();
    // The copy goes under the same parent, so it sees the same ancestors, but its leaf has no
    // earlier read to fall back on.
    const Node& fresh = *middle.Instantiate(middle.parent()).child(0);
    const Rect kept = leaf.rect().WorldRect();
    const Rect expected = fresh.rect().WorldRect();
    EXPECT_FLOAT_EQ(kept.x, expected.x) << what;
    EXPECT_FLOAT_EQ(kept.y, expected.y) << what;
    EXPECT_FLOAT_EQ(kept.width, expected.width) << what;
    EXPECT_FLOAT_EQ(kept.height, expected.height) << what;
    // Removes the copy from its top node once both rectangles are read, so copies do not pile up
    // from one pass to the next.
    const_cast<Node&>(*fresh.parent()).DestroyImmediate();
  }
}

}  // namespace
}  // namespace tp
