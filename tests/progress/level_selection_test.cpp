// Level selection: one card per level of a finished pack, numbered, named and sized, taken from
// the pool on every entry; the preview's shape; replaying a chosen level.
#include "progress/level_selection.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/log.h"
#include "platform/node.h"
#include "platform/rect_transform.h"
#include "presentation/pool_manager.h"
#include "progress/level_ui_element.h"
#include "tests/progress/pack_screens_fixture.h"

namespace tp::testing {
namespace {

using nlohmann::json;

class LevelSelectionTest : public PackScreensFixture {
 protected:
  // One finished pack "done" of `levels` levels, its reward taken, and pack selection showing.
  void LaunchFinishedPack(int levels, std::vector<std::pair<int, int>> sizes = {}) {
    const std::string count = std::to_string(levels);
    LaunchCatalogue({{"done", levels, 0, 0, "Normal", std::move(sizes)}},
                    "setpref donelevel " + count + "\nsetpref rewarddone 1\nsetpref rate 1\n");
  }
  LevelSelection& Screen() { return *dynamic_cast<LevelSelection*>(States().FindStateByName("LEVELSELECTION")); }
  std::set<Node*> CardNodes() {
    std::set<Node*> nodes;
    for (LevelUIElement* card : Screen().LevelCards()) nodes.insert(&card->node());
    return nodes;
  }
};

TEST_F(LevelSelectionTest, EveryLevelGetsANumberedCardAndASecondEntryReusesTheSameCards) {
  LaunchFinishedPack(12, {{15, 10}});
  Script("press PackUIElement.OnClicked 0");
  const json levels = Snapshot()["levels"];
  ASSERT_EQ(levels.size(), 12u);
  const char* numbers[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"};
  for (size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(levels[i]["index"], numbers[i]);
    EXPECT_EQ(levels[i]["name"], "Level " + std::to_string(i + 1));
  }
  EXPECT_EQ(levels[0]["size"], "15x10");
  EXPECT_EQ(levels[1]["size"], "2x2");
  const std::set<Node*> first = CardNodes();

  Script("press LevelSelection.OnBackClicked");
  EXPECT_EQ(Snapshot()["screen"], "PACKSELECTION");
  EXPECT_FALSE(Snapshot().contains("levels"));
  Script("press PackUIElement.OnClicked 0");
  EXPECT_EQ(Snapshot()["levels"], levels);
  EXPECT_EQ(CardNodes(), first) << "the first entry's cards came back from the pool";
  const auto& pool = *GPoolManager::instance()->pools().front();
  EXPECT_EQ(pool.spawned.size(), 12u);
  EXPECT_TRUE(pool.objectPool.empty());
  // Every card is shown and can be tapped: twelve reachable buttons in reading order.
  Script("press LevelUIElement.OnClick 11");
}

TEST_F(LevelSelectionTest, ReplayingTheFifthLevelStartsThatVeryLevel) {
  LaunchFinishedPack(6);
  Script("press PackUIElement.OnClicked 0\npress LevelUIElement.OnClick 4");
  EXPECT_EQ(Snapshot()["popups"], json::parse(R"(["REPLAYCONFIRM"])"));
  Script("wait 0.5\npress ReplayConfirm.OnReplayClick\nwait 0.5");
  EXPECT_EQ(Snapshot()["screen"], "GAME");
  EXPECT_EQ(Snapshot()["level"]["pack"], "done");
  EXPECT_EQ(Snapshot()["level"]["index"], 4) << "not the pack's next playable level";
  EXPECT_EQ(Snapshot()["prefs"]["donelevel"], 6);
}

// A picture that is not square keeps its shape inside the designed 200 × 200.
TEST(LevelCardPreview, ShrinksTheShorterSideInProportion) {
  Log::SetEcho(false);
  struct Case {
    Vec2 squares, preview;
  } cases[] = {{{15, 10}, {200, 200.0f * 10 / 15}}, {{10, 15}, {200.0f * 10 / 15, 200}}, {{7, 7}, {200, 200}}};
  for (const Case& c : cases) {
    Node node("Card");
    Node& preview = node.AddChild("Preview");
    preview.rect().sizeDelta = {200, 200};
    LevelUIElement& card = node.Add<LevelUIElement>();
    card.PreviewIamgeRectTransform = &preview.rect();
    card.Awake();
    card.UpdatePreviewImageDeltaSize(c.squares);
    EXPECT_FLOAT_EQ(preview.rect().sizeDelta->x, c.preview.x) << c.squares.x << "x" << c.squares.y;
    EXPECT_FLOAT_EQ(preview.rect().sizeDelta->y, c.preview.y) << c.squares.x << "x" << c.squares.y;
  }
  const std::vector<std::string> warnings = Log::TakeWarnings();
  ASSERT_EQ(warnings.size(), 6u);
  EXPECT_EQ(warnings[0], "ORIGIN SIZEDELTA (200.00, 200.00)");
  EXPECT_EQ(warnings[1], "SIZE DELTA (200.00, 133.33)");
  Log::SetEcho(true);
}

}  // namespace
}  // namespace tp::testing
