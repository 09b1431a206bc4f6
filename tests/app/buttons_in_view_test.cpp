// The snapshot lists, and `press` reaches, only buttons a player can see and tap: pack cards
// scrolled below the screen are left out until a drag brings them into view.
#include <gtest/gtest.h>

#include <string>

#include "tests/progress/pack_screens_fixture.h"

namespace tp::testing {
namespace {

class ButtonsInView : public PackScreensFixture {
 protected:
  nlohmann::json Cards() {
    nlohmann::json cards = nlohmann::json::array();
    const nlohmann::json snapshot = Snapshot();
    for (const auto& entry : snapshot["buttons"])
      if (entry["handler"] == "PackUIElement.OnClicked") cards.push_back(entry);
    return cards;
  }
  int Run(const std::string& line) {
    std::string error;
    auto commands = ParseScript(line, "view.script", error);
    EXPECT_TRUE(commands) << error;
    return commands ? runner->Run(*commands, "view.script") : -1;
  }
};

TEST_F(ButtonsInView, CardsBelowTheScreenAreNeitherListedNorPressedUntilScrolledIntoView) {
  std::vector<PackSpec> packs;
  for (int i = 0; i < 14; ++i) packs.push_back({"p" + std::to_string(i), 2});
  LaunchCatalogue(packs, "setpref rate 1\n");
  const nlohmann::json before = Cards();
  ASSERT_GE(before.size(), 2u);
  ASSERT_LT(before.size(), packs.size()) << "some cards start out of view";
  for (const auto& card : before) {
    EXPECT_GE(card["y"], 0) << card;
    EXPECT_LE(card["y"], 1920) << card;
  }
  const std::string beyond = "press PackUIElement.OnClicked " + std::to_string(before.size());
  EXPECT_NE(Run(beyond), 0) << "a card out of view cannot be pressed";
  EXPECT_EQ(Snapshot()["popups"], nlohmann::json::array());
  const nlohmann::json snapshot = Snapshot();
  EXPECT_FALSE(snapshot.contains("board") && snapshot["board"].contains("frame")) << "no board on screen";

  // A drag up the grid brings the last cards into view.
  Script("down 540 1700\nmove 540 1400\nmove 540 1000\nmove 540 600\nmove 540 300\nup 540 300\nwait 0.5");
  const nlohmann::json after = Cards();
  ASSERT_FALSE(after.empty());
  EXPECT_NE(after.back(), before.back()) << "other cards show at the bottom";
  for (const auto& card : after) EXPECT_LE(card["y"], 1920) << card;
}

}  // namespace
}  // namespace tp::testing
