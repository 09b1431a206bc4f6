// The top bar: coin flights and counting, the counters' drawing orders and the context control.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/input.h"
#include "platform/node.h"
#include "platform/ui.h"
#include "progress/game_data.h"
#include "rewards/state_unlock_with_coin.h"
#include "tests/rewards/rewards_fixture.h"

namespace tp::testing {
namespace {

class CoinOverlay : public RewardsFixture {
 protected:
  long Count(const char* list, const std::string& entry) {
    const nlohmann::json items = Snapshot()[list];
    return std::count(items.begin(), items.end(), entry);
  }
  // Warnings that tell where the coins land, "(x, y)".
  long LandingNotes() {
    const nlohmann::json items = Snapshot()["warnings"];
    return std::count_if(items.begin(), items.end(),
                         [](const nlohmann::json& w) { return w.get<std::string>().rfind("(", 0) == 0; });
  }
};

struct Flight {
  int grant;
  size_t coins;
};

class CoinFlight : public CoinOverlay, public ::testing::WithParamInterface<Flight> {};

// A new player's 100 coins, then a grant: stored at once, coins burst out after 0.1 s, the
// counter holds until 0.8 s and reads the total once the coins have landed.
TEST_P(CoinFlight, LaunchesOneCoinPerCoinGrantedUpToTenAndCountsOnceTheyLand) {
  const Flight flight = GetParam();
  LaunchCatalogue();
  ASSERT_EQ(CoinsShown(), "100");
  const long sounds = Count("sounds", "Coin 1");
  const long haptics = Count("haptics", "light");
  const long notes = LandingNotes();

  CurrencyOverlay::IncreaseGem(flight.grant);
  EXPECT_EQ(GameData1::GetGem(), 100 + flight.grant) << "stored before the flight begins";
  Script("wait 0.05");
  EXPECT_EQ(CoinsInFlight(), 0u);
  Script("wait 0.1");
  EXPECT_EQ(CoinsInFlight(), flight.coins);
  Script("wait 0.6");  // 0.75 s
  EXPECT_EQ(CoinsShown(), "100");
  Script("wait 0.45");  // 1.2 s: the last coin lands at 1.08 s, the count ends at 1.1 s
  EXPECT_EQ(CoinsShown(), std::to_string(100 + flight.grant));
  EXPECT_EQ(CoinsInFlight(), 0u) << "every coin went back to the pool";
  EXPECT_EQ(Count("sounds", "Coin 1") - sounds, static_cast<long>(flight.coins));
  EXPECT_EQ(Count("haptics", "light") - haptics, static_cast<long>(flight.coins));
  EXPECT_EQ(LandingNotes() - notes, flight.coins > 0 ? 1 : 0) << "the landing is logged once a burst";
}

INSTANTIATE_TEST_SUITE_P(Grants, CoinFlight,
                         ::testing::Values(Flight{0, 0}, Flight{1, 1}, Flight{25, 10}, Flight{250, 10}));

TEST_F(CoinOverlay, CountersRunLinearlyOverAThirdOfASecondUpAndDown) {
  LaunchCatalogue("setpref diamond 150\n");
  CurrencyOverlay::DecreaseGem(100);
  EXPECT_EQ(GameData1::GetGem(), 50);
  EXPECT_EQ(CoinsShown(), "150") << "the count-down starts from the total before spending";
  Script("wait 0.15");
  EXPECT_NEAR(std::stoi(CoinsShown()), 100, 6);
  Script("wait 0.2");
  EXPECT_EQ(CoinsShown(), "50");

  CurrencyOverlay::IncreaseGem(250);
  Script("wait 0.95");  // 0.15 s into the count-up
  EXPECT_NEAR(std::stoi(CoinsShown()), 50 + 125, 15);
  Script("wait 0.3");
  EXPECT_EQ(CoinsShown(), "300");
}

TEST_F(CoinOverlay, TheCoinCounterDrawsAboveOnlyThePopupsThatPayCoins) {
  LaunchCatalogue();
  tp::Canvas& coins = *Overlay().CoinCanvas;
  tp::Canvas& stars = *Overlay().StarCanvas;
  EXPECT_EQ(coins.sortingOrder, 51);
  EXPECT_EQ(stars.sortingOrder, 51);

  States().LoadPopup("OUTOFGOLD");
  Script("wait 0.5");
  EXPECT_EQ(States().FindPopupByName("OUTOFGOLD")->Canvas()->sortingOrder, 100);
  EXPECT_EQ(coins.sortingOrder, 200);
  EXPECT_EQ(stars.sortingOrder, 51);

  StateUnlockWithCoin::PackSelected = Card(1);
  States().LoadPopup("COINUNLOCK");
  Script("wait 0.5");
  EXPECT_EQ(coins.sortingOrder, 51) << "any other pop-up lowers it again";
  States().ExitPopUpAll();
  Script("wait 0.5");
  States().LoadPopup("COMPLETEREWARD");
  Script("wait 0.5");
  EXPECT_EQ(coins.sortingOrder, 200);
}

TEST_F(CoinOverlay, OnTheGameScreenTheContextControlPausesAndSavesTheAttempt) {
  LaunchCatalogue();
  Script("level open 0");
  EXPECT_TRUE(Overlay().Pause->activeSelf());
  EXPECT_FALSE(Overlay().Setting->activeSelf());
  EXPECT_FALSE(Overlay().Back->activeSelf());
  ASSERT_FALSE(Snapshot()["prefs"].contains("open0"));
  Script("press StateGame.OnPenModeClicked\ntapcell 1 1\npress CurrencyOverlay.OnBackClicked");
  EXPECT_TRUE(Snapshot()["prefs"].contains("open0")) << "the attempt is saved";
}

TEST_F(CoinOverlay, OnLevelSelectionTheContextControlGoesBackToPackSelection) {
  LaunchCatalogue("setpref openlevel 2\nsetpref openfinished 1\nsetpref rewardopen 1\n");
  Script("press PackUIElement.OnClicked 0");
  ASSERT_EQ(Snapshot()["screen"], "LEVELSELECTION");
  EXPECT_TRUE(Overlay().Back->activeSelf());
  EXPECT_FALSE(Overlay().Pause->activeSelf());
  Script("press CurrencyOverlay.OnBackClicked");
  EXPECT_EQ(Snapshot()["screen"], "PACKSELECTION");
  EXPECT_TRUE(Overlay().Setting->activeSelf());
}

TEST_F(CoinOverlay, TheGuidedPuzzleHidesTheBarUntilPackSelectionFollowsIt) {
  LaunchCatalogue("setpref finishTut 0\n");
  ASSERT_EQ(Snapshot()["level"]["tutorial"], true);
  EXPECT_EQ(Overlay()._CanvasGroup->alpha, 0.0f);
  EXPECT_FALSE(Overlay().Pause->Get<tp::Button>()->IsInteractable());

  GameData1::FinishTutorial();
  States().LoadState("PACKSELECTION");
  EXPECT_EQ(Overlay()._CanvasGroup->alpha, 1.0f);
  EXPECT_TRUE(Overlay().Setting->Get<tp::Button>()->IsInteractable());
}

}  // namespace
}  // namespace tp::testing
