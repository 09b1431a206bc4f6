// The small pop-ups in the running game: the info card, the rating request and the replay
// question.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/node.h"
#include "platform/rect_transform.h"
#include "platform/ui.h"
#include "screens/replay_confirm.h"
#include "screens/state_manager.h"
#include "screens/state_small_popup.h"
#include "services/rating_cotroller.h"
#include "tests/progress/pack_screens_fixture.h"

namespace tp::testing {
namespace {

using nlohmann::json;

class SmallPopups : public PackScreensFixture {
 protected:
  // Pack selection with no pop-up of its own: one open pack, the rating already given.
  void LaunchQuiet() { LaunchCatalogue({{"open"}}, "setpref rate 1\n"); }
  void Open(const std::string& name) {
    States().LoadPopup(name);
    Script("wait 0.5");
  }
  // Takes the component from the pop-up's own node, so T must sit on that node. Nothing is checked
  // on the way: the name has to be one the manager can find.
  template <class T>
  T& Popup(const std::string& name) {
    return *States().FindPopupByName(name)->node().Get<T>();
  }
  json Popups() { return Snapshot()["popups"]; }
};

TEST_F(SmallPopups, TheInfoCardShowsEachCallersTextsAboveOtherPopupsAndClosesAlone) {
  LaunchQuiet();
  Open("RATING");
  // The texts travel through this static member, so it must be set before the card opens.
  StateSmallPopup::data = SmallPopupData("LIVE MODE", "Immediately see mistakes in the playing field.");
  Open("SMALLPOPUP");
  auto& info = Popup<StateSmallPopup>("SMALLPOPUP");
  EXPECT_EQ(info.title->text, "LIVE MODE");
  EXPECT_EQ(info.content->text, "Immediately see mistakes in the playing field.");
  EXPECT_EQ(info.Canvas()->sortingOrder, 1002);

  Script("press StateSmallPopup.OnOKClicked\nwait 0.5");
  EXPECT_EQ(Popups(), json({"RATING"}));
  const std::vector<std::string> warnings = Snapshot()["warnings"];
  EXPECT_NE(std::find(warnings.begin(), warnings.end(), "Exit Clicked"), warnings.end());

  // The next caller's texts, not the last ones.
  StateSmallPopup::data = SmallPopupData("AUTOFILL", "Automatically mark completed row and column with X's");
  // The reference from the first opening is used again: closing keeps the card's instance, and
  // reopening has to refresh its labels.
  Open("SMALLPOPUP");
  EXPECT_EQ(info.title->text, "AUTOFILL");
  EXPECT_EQ(info.content->text, "Automatically mark completed row and column with X's");
}

TEST_F(SmallPopups, TheRatingRequestClosedWithoutRatingLeavesTheGameUnrated) {
  LaunchCatalogue({{"open"}});
  const auto& urls = backend->record().urls;
  // Counted after the launch, so an address opened by then does not disturb the test. urls refers
  // to the live record and grows with it, while this number stays.
  const size_t before = urls.size();
  Open("RATING");
  Script("press StateRating.OnCloseClicked\nwait 0.5");
  EXPECT_EQ(Popups(), json::array());
  EXPECT_FALSE(RatingCotroller::isRated());
  EXPECT_EQ(urls.size(), before);

  // The same request is opened again: closing it must not stop a later rating, which marks the
  // game rated and opens exactly one address.
  Open("RATING");
  Script("press StateRating.OnRatingClicked\nwait 0.5");
  EXPECT_EQ(Popups(), json::array());
  EXPECT_TRUE(RatingCotroller::isRated());
  ASSERT_EQ(urls.size(), before + 1);
  EXPECT_EQ(urls.back(), RatingCotroller::StorePageUrl());
}

TEST_F(SmallPopups, TheReplayQuestionShowsTheTappedLevelAndStartsThatVeryLevel) {
  // All six levels are stored as done, so a tap asks about a replay. The fifth alone is 10 wide;
  // the others are 5 × 5, so a mix-up of levels would show in the size.
  LaunchCatalogue({{"done", 6, 0, 0, "Normal", {{5, 5}, {5, 5}, {5, 5}, {5, 5}, {10, 5}, {5, 5}}}},
                  "setpref donelevel 6\nsetpref rewarddone 1\nsetpref rate 1\n");
  Script("press PackUIElement.OnClicked 0\npress LevelUIElement.OnClick 4\nwait 0.5");
  ASSERT_EQ(Popups(), json({"REPLAYCONFIRM"}));
  auto& replay = Popup<ReplayConfirm>("REPLAYCONFIRM");
  EXPECT_EQ(replay.LevelIndex->text, "LEVEL 5");
  EXPECT_EQ(replay.Name->text, "Level 5");
  EXPECT_EQ(replay.LevelSize->text, "10x5");
  // A wide picture keeps the preview's width and halves its height.
  const Vec2 designed = replay.PreviewImageSizeDelta;
  EXPECT_EQ(replay.PreviewIamgeRectTransform->sizeDelta, (Vec2{designed.x, designed.y / 2}));

  // Six frames in, the question is still closing and the shield must cover it.
  Script("press ReplayConfirm.OnReplayClick\nframes 6");
  EXPECT_TRUE(StateManager::instance()->IsShieldOn()) << "up until the question has closed";
  Script("wait 0.5");
  EXPECT_FALSE(StateManager::instance()->IsShieldOn());
  EXPECT_EQ(Snapshot()["screen"], "GAME");
  EXPECT_EQ(Popups(), json::array());
  // Indexes count from zero: the tapped 4 is the one shown as "LEVEL 5".
  EXPECT_EQ(Snapshot()["level"]["index"], 4);
  EXPECT_EQ(Snapshot()["level"]["size"], "10x5");
}

}  // namespace
}  // namespace tp::testing
