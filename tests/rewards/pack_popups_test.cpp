// The pop-ups around packs: the finished pack's gift, opening a pack for coins, the newly opened
// pack and free coins.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "progress/game_data.h"
#include "rewards/state_new_pack_unlocked.h"
#include "rewards/state_out_of_gold.h"
#include "rewards/state_pack_complete_reward.h"
#include "rewards/state_unlock_with_coin.h"
#include "tests/rewards/rewards_fixture.h"

namespace tp::testing {
namespace {

class PackPopups : public RewardsFixture {
 protected:
  nlohmann::json Popups() { return Snapshot()["popups"]; }

  StatePackCompleteReward& OpenGift() {
    StatePackCompleteReward::packUI = Card(0);
    States().LoadPopup("COMPLETEREWARD");
    Script("wait 2.3");  // the box has opened
    return PopupNamed<StatePackCompleteReward>("COMPLETEREWARD");
  }
};

TEST_F(PackPopups, TheGiftOffersItsButtonsAfterTheBoxOpensAndTheClaimPays150) {
  LaunchCatalogue();
  StatePackCompleteReward::packUI = Card(0);
  States().LoadPopup("COMPLETEREWARD");
  auto& gift = PopupNamed<StatePackCompleteReward>("COMPLETEREWARD");
  Script("wait 2.1");
  EXPECT_FALSE(gift.Movepart1CanvasGroup->interactable) << "usable 2.2 s after opening";
  Script("wait 0.2");
  EXPECT_TRUE(gift.Movepart1CanvasGroup->interactable);
  EXPECT_FALSE(gift.ButtonReward->interactable) << "no video is ready";

  Script("press StatePackCompleteReward.OnCloseClicked");
  EXPECT_TRUE(States().IsShieldOn());
  EXPECT_EQ(GameData1::GetGem(), 250);
  EXPECT_TRUE(GameData1::IsReceivedCompletePackReward("open")) << "recorded with the payment";
  Script("wait 0.5");
  EXPECT_EQ(Popups(), nlohmann::json::array({"COMPLETEREWARD"})) << "open for the eye a little longer";
  Script("wait 0.6");
  EXPECT_EQ(Popups(), nlohmann::json::array());
  EXPECT_FALSE(States().IsShieldOn());
}

// The gift and its record are one write: when the store cannot record the gift, no coin is paid,
// so the next start offers it again instead of paying it twice.
TEST_F(PackPopups, AGiftTheStoreCannotRecordPaysNothing) {
  LaunchCatalogue();
  app->prefs().WithDatabase([](sqlite3* db) {
    sqlite3_exec(db,
                 "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'rewardopen'"
                 " BEGIN SELECT RAISE(ABORT, 'disk full'); END",
                 nullptr, nullptr, nullptr);
  });
  OpenGift();
  Script("press StatePackCompleteReward.OnCloseClicked\nwait 1.5");
  EXPECT_EQ(GameData1::GetGem(), 100);
  EXPECT_FALSE(GameData1::IsReceivedCompletePackReward("open"));
  EXPECT_EQ(CoinsShown(), "100");
}

TEST_F(PackPopups, AWatchedVideoPays300InPlaceOfThe150) {
  LaunchCatalogue();
  StatePackCompleteReward& gift = OpenGift();
  Script("ads load\nframes 2");
  EXPECT_TRUE(gift.ButtonReward->IsInteractable());

  // A video closed before its end pays nothing and leaves the gift as it was.
  Script("press StatePackCompleteReward.OnVideoClicked\nframes 2\nads close\nwait 1");
  EXPECT_EQ(gift.PriczeText->text, "150");
  EXPECT_EQ(GameData1::GetGem(), 100);
  EXPECT_EQ(Popups(), nlohmann::json::array({"COMPLETEREWARD"}));

  Script("ads load\nframes 2\npress StatePackCompleteReward.OnVideoClicked\nframes 2");
  Script("ads watch\nframes 1\nwait 0.15");  // watched to its end: the reward arrives as it closes
  EXPECT_TRUE(States().IsShieldOn());
  const int counting = std::stoi(gift.PriczeText->text);
  EXPECT_GT(counting, 150);
  EXPECT_LT(counting, 300);
  EXPECT_EQ(GameData1::GetGem(), 100) << "paid when the prize has counted up";
  EXPECT_FALSE(GameData1::IsReceivedCompletePackReward("open"));
  Script("wait 0.2");
  EXPECT_EQ(gift.PriczeText->text, "300");
  EXPECT_EQ(GameData1::GetGem(), 400);
  EXPECT_TRUE(GameData1::IsReceivedCompletePackReward("open")) << "recorded with the payment";
  Script("wait 1.5");
  EXPECT_EQ(Popups(), nlohmann::json::array());
  EXPECT_EQ(GameData1::GetGem(), 400);
  EXPECT_EQ(CoinsShown(), "400");
}

// The game ends while the gift is still on screen after paying, and starts again: the reward was
// recorded with the payment, so it is neither paid nor offered a second time.
TEST_F(PackPopups, QuittingWhileThePaidGiftClosesNeverPaysItAgain) {
  struct Case {
    const char* name;
    const char* claim;
    int coins;
  };
  const Case cases[] = {
      {"claim", "press StatePackCompleteReward.OnCloseClicked\nwait 0.3", 250},
      {"video", "ads load\nframes 2\npress StatePackCompleteReward.OnVideoClicked\nframes 2\nads watch\nwait 0.6", 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runner.reset();
    app.reset();
    std::filesystem::remove_all(dataDir);
    LaunchCatalogue("setpref openlevel 2\n");
    Script("wait 2.5");
    ASSERT_EQ(Popups(), nlohmann::json::array({"COMPLETEREWARD"})) << "the finished pack offers its gift";
    Script(c.claim);
    EXPECT_EQ(Popups(), nlohmann::json::array({"COMPLETEREWARD"})) << "still closing";
    Script("quit");

    LaunchCatalogue();
    Script("wait 3");
    EXPECT_EQ(GameData1::GetGem(), c.coins);
    EXPECT_EQ(Snapshot()["coins"], c.coins);
    EXPECT_EQ(Popups(), nlohmann::json::array());
  }
}

struct Purchase {
  int coins;
  bool opens;
};

class CoinUnlock : public PackPopups, public ::testing::WithParamInterface<Purchase> {};

TEST_P(CoinUnlock, OpensThePackOnlyWhenTheCoinsReachItsPrice) {
  const Purchase purchase = GetParam();
  LaunchCatalogue("setpref diamond " + std::to_string(purchase.coins) + "\n");
  StateUnlockWithCoin::PackSelected = Card(1);
  States().LoadPopup("COINUNLOCK");
  Script("wait 0.5");
  auto& popup = PopupNamed<StateUnlockWithCoin>("COINUNLOCK");
  EXPECT_EQ(popup.CoinPriceText->text, "120");
  EXPECT_EQ(popup.StarPriceText->text, "5");

  Script("press StateUnlockWithCoin.OnBuyClicked\nwait 0.5");
  EXPECT_EQ(GameData1::GetGem(), purchase.opens ? 0 : purchase.coins);
  EXPECT_EQ(GameData1::IsPackUnlocked("locked"), purchase.opens);
  EXPECT_EQ(Popups(), purchase.opens ? nlohmann::json::array() : nlohmann::json::array({"COINUNLOCK"}));
}

INSTANTIATE_TEST_SUITE_P(Balances, CoinUnlock, ::testing::Values(Purchase{120, true}, Purchase{119, false}));

// The coins and the unlock are one write: when the store cannot write the unlock, no coin is taken.
TEST_F(PackPopups, AnUnlockTheStoreCannotWriteTakesNoCoins) {
  LaunchCatalogue("setpref diamond 300\n");
  app->prefs().WithDatabase([](sqlite3* db) {
    sqlite3_exec(db,
                 "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'lockedunlocked'"
                 " BEGIN SELECT RAISE(ABORT, 'disk full'); END",
                 nullptr, nullptr, nullptr);
  });
  StateUnlockWithCoin::PackSelected = Card(1);
  States().LoadPopup("COINUNLOCK");
  Script("wait 0.5\npress StateUnlockWithCoin.OnBuyClicked\nwait 0.5");
  EXPECT_EQ(app->prefs().GetInt("diamond"), 300);
  EXPECT_FALSE(GameData1::IsPackUnlocked("locked"));
  // The offer stays; the failed write is said aloud over it.
  EXPECT_EQ(Popups(), nlohmann::json::array({"COINUNLOCK", "NOTIFICATION"}));
  EXPECT_EQ(CoinsShown(), "300");
}

// Play closes the announcement: it leaves the shown pop-ups, so the next pack the stars open is
// announced as well.
TEST_F(PackPopups, PlayingTheNewPackClosesItsPopupSoTheNextPackIsAnnounced) {
  LaunchCatalogue();
  StateNewPackUnlocked::packUI = Card(1);
  States().LoadPopup("PACKUNLOCKED");
  Script("wait 0.5");
  auto& popup = PopupNamed<StateNewPackUnlocked>("PACKUNLOCKED");
  EXPECT_EQ(popup.Name->text, Card(1)->NAME->text);
  EXPECT_EQ(popup.Star->text, Card(1)->txtStarPrice->text);

  Script("press StateNewPackUnlocked.OnPlayCicked");
  EXPECT_EQ(Snapshot()["screen"], "GAME");
  EXPECT_EQ(Snapshot()["level"]["pack"], "locked");
  EXPECT_TRUE(popup.Canvas()->enabled());
  Script("wait 0.25");
  EXPECT_FALSE(popup.Canvas()->enabled()) << "gone before its slide-out ends";
  Script("wait 0.3");
  EXPECT_EQ(Popups(), nlohmann::json::array());
  EXPECT_FALSE(States().IsShieldOn());

  Script("press CurrencyOverlay.OnBackClicked\nwait 0.5\npress StateSetting.OnHomeClicked\nwait 0.5");
  ASSERT_EQ(Snapshot()["screen"], "PACKSELECTION");
  StateNewPackUnlocked::packUI = Card(0);
  States().LoadPopup("PACKUNLOCKED");
  Script("wait 0.5");
  EXPECT_EQ(Popups(), nlohmann::json::array({"PACKUNLOCKED"}));
  EXPECT_TRUE(popup.Canvas()->enabled());
  EXPECT_EQ(popup.Name->text, Card(0)->NAME->text);
}

TEST_F(PackPopups, FreeCoinsPay90PerVideoAndStayOpenForAnother) {
  LaunchCatalogue();
  States().LoadPopup("OUTOFGOLD");
  Script("wait 0.5");
  auto& popup = PopupNamed<StateOutOfGold>("OUTOFGOLD");
  EXPECT_FALSE(popup.Reward->IsInteractable()) << "no video is ready";
  const std::string watch = "ads load\nframes 2\npress StateOutOfGold.OnVideoClicked\nframes 2\nads watch\nframes 2\n";
  Script(watch + watch);
  EXPECT_EQ(GameData1::GetGem(), 280);
  EXPECT_EQ(Popups(), nlohmann::json::array({"OUTOFGOLD"}));
  Script("press StateOutOfGold.OnNothankClicked\nwait 0.5");
  EXPECT_EQ(Popups(), nlohmann::json::array());
}

}  // namespace
}  // namespace tp::testing
