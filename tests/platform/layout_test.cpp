#include "platform/layout.h"

#include <gtest/gtest.h>

#include "platform/scene.h"
#include "platform/ui.h"

namespace tp {
namespace {

class SizeWatcher : public Component {
  TP_COMPONENT(SizeWatcher)
 public:
  int changes = 0;
  void OnRectTransformDimensionsChange() override { ++changes; }
};

TEST(Layout, AspectKeeperFitsInsideItsParent) {
  Scene scene;
  Node& frame = scene.root().AddChild("frame");
  frame.rect().sizeDelta = {800, 800};
  Node& board = frame.AddChild("board");
  auto& keeper = board.Add<AspectRatioKeeper>();
  keeper.aspectRatio = 2.0f;  // twice as wide as high
  Layout::Run(scene.root());
  EXPECT_FLOAT_EQ(board.rect().size().x, 800);
  EXPECT_FLOAT_EQ(board.rect().size().y, 400);
  keeper.aspectRatio = 0.5f;
  Layout::Run(scene.root());
  EXPECT_FLOAT_EQ(board.rect().size().x, 400);
  EXPECT_FLOAT_EQ(board.rect().size().y, 800);
}

TEST(Layout, SizeChangesAreReportedOnce) {
  Scene scene;
  Node& frame = scene.root().AddChild("frame");
  frame.rect().sizeDelta = {100, 100};
  auto& watcher = frame.Add<SizeWatcher>();
  scene.Start();
  Layout::Run(scene.root());
  Layout::Run(scene.root());
  EXPECT_EQ(watcher.changes, 0);
  frame.rect().sizeDelta = {120, 100};
  Layout::Run(scene.root());
  Layout::Run(scene.root());
  EXPECT_EQ(watcher.changes, 1);
}

TEST(Layout, HorizontalGroupPlacesChildrenInOrder) {
  Scene scene;
  Node& bar = scene.root().AddChild("bar");
  bar.rect().sizeDelta = {300, 50};
  auto& group = bar.Add<LayoutGroup>();
  group.spacing = 10;
  group.childAlignment = {0, 0.5f};
  for (int i = 0; i < 3; ++i) bar.AddChild("item").rect().sizeDelta = {40, 20};
  bar.child(1)->SetActive(false);  // inactive children take no place
  Layout::Run(scene.root());
  const float left0 = bar.child(0)->rect().WorldRect().x;
  const float left2 = bar.child(2)->rect().WorldRect().x;
  EXPECT_FLOAT_EQ(left2 - left0, 50);
  EXPECT_FLOAT_EQ(left0, bar.rect().WorldRect().x);
}

}  // namespace
}  // namespace tp
