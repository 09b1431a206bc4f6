// What the snapshot tells a script so that it can aim: the reachable buttons with their centres
// and the board's frame. Taps at the listed places must do what the window's taps do.
#include <gtest/gtest.h>

#include <string>

#include "tests/play/play_fixture.h"

namespace tp::testing {
namespace {

class SnapshotAim : public PlayFixture {
 protected:
  void TapAt(double x, double y) { Script("tap " + std::to_string(x) + " " + std::to_string(y)); }

  nlohmann::json Buttons(const std::string& handler) {
    const nlohmann::json snapshot = runner->Snapshot();
    nlohmann::json found = nlohmann::json::array();
    for (const auto& entry : snapshot["buttons"])
      if (entry["handler"] == handler) found.push_back(entry);
    return found;
  }
};

TEST_F(SnapshotAim, ButtonsAreListedInReadingOrderAndATapAtTheListedCentrePressesThem) {
  LaunchPack({{"#.#", "...", "#.#"}});
  Script("wait 1");
  const nlohmann::json buttons = runner->Snapshot()["buttons"];
  ASSERT_GE(buttons.size(), 3u) << buttons;
  for (size_t i = 1; i < buttons.size(); ++i) {
    const auto &a = buttons[i - 1], &b = buttons[i];
    const bool inOrder = a["y"] < b["y"] || (a["y"] == b["y"] && a["x"] <= b["x"]);
    EXPECT_TRUE(inOrder) << a << " before " << b;
  }

  const nlohmann::json hint = Buttons("GameController.ToggleHint");
  ASSERT_EQ(hint.size(), 1u) << buttons;
  TapAt(hint[0]["x"], hint[0]["y"]);
  EXPECT_EQ(Level()["hint"], true);

  // Under the settings pop-up the game screen's buttons cannot be reached, so they are not listed.
  const nlohmann::json gear = Buttons("CurrencyOverlay.OnBackClicked");
  ASSERT_EQ(gear.size(), 1u);
  TapAt(gear[0]["x"], gear[0]["y"]);
  Script("wait 1");
  EXPECT_EQ(Popups(), nlohmann::json::array({"SETTING"}));
  EXPECT_TRUE(Buttons("GameController.ToggleHint").empty());
  EXPECT_FALSE(Buttons("StateSetting.OnBackClicked").empty());
}

TEST_F(SnapshotAim, BoardFrameAimsRawTapsAtItsCornerSquares) {
  LaunchPack({{"##.#", "#..#", "#.##"}});
  Script("wait 1");
  const nlohmann::json frame = runner->Snapshot()["board"]["frame"];
  const double side = static_cast<double>(frame["width"]) / 4;
  EXPECT_NEAR(static_cast<double>(frame["height"]) / 3, side, 0.2);
  TapAt(static_cast<double>(frame["x"]) + side / 2, static_cast<double>(frame["y"]) + side / 2);
  TapAt(static_cast<double>(frame["x"]) + 3.5 * side, static_cast<double>(frame["y"]) + 2.5 * side);
  EXPECT_EQ(Cells(), "O??????????O");
  // Just outside the frame nothing changes.
  TapAt(static_cast<double>(frame["x"]) + 1.5 * side, static_cast<double>(frame["y"]) - 4);
  TapAt(static_cast<double>(frame["x"]) - 4, static_cast<double>(frame["y"]) + 1.5 * side);
  EXPECT_EQ(Cells(), "O??????????O");
}

}  // namespace
}  // namespace tp::testing
