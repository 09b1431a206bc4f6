// Rewarded videos through the facade and the adapter: the reward rule, the one call of the
// screen's callback, the watched-video record in the save store, the sound around a video, the
// auto-request passes and the analytics of each video.
#include <gtest/gtest.h>

#include "ads/mediation_adapter.h"
#include "platform/audio.h"
#include "platform/resources.h"
#include "tests/ads/ads_scene.h"

namespace tp::testing {
namespace {

class RewardedVideo : public AdsScene {
 protected:
  // Asks for a video and records each call of the callback.
  std::vector<bool> Request(const std::string& reason = "levelComplete") {
    calls_.clear();
    Ads().ShowRewardVideo([this](bool rewarded) { calls_.push_back(rewarded); }, reason);
    return calls_;
  }
  std::vector<bool> calls_;
};

TEST_F(RewardedVideo, FirstLaunchStartsAFreshRecordSavesItAndEnablesVideos) {
  Start();
  EXPECT_EQ(Ads().GetRewardAdsViewNumber(), 0);
  EXPECT_EQ(Stored("ads"), R"({"RewardAdsViewed":0})") << "a fresh record is written at the end of its frame";
  EXPECT_FALSE(Ads().DataChanged());
  ASSERT_NE(Ads()._Adapter, nullptr);
  EXPECT_EQ(&Ads()._Adapter->node(), scene->root().Find("AdsManager/AdsAdapter"));
  EXPECT_EQ(Routines::RunningCountOf(*Ads()._Adapter), 1) << "the rewarded-video pass runs";
}

TEST_F(RewardedVideo, AStoredRecordIsReadAndADamagedOneStartsAfresh) {
  const std::pair<std::string, int> cases[] = {
      {R"({"RewardAdsViewed":7})", 7},        {"not json", 0},  {"[1,2]", 0}, {"{}", 0},
      {R"({"RewardAdsViewed":-1})", 0},       {R"({"RewardAdsViewed":2147483648})", 0},
      {R"({"RewardAdsViewed":1.5})", 0},      {R"({"RewardAdsViewed":"3"})", 0},
      {R"({"RewardAdsViewed":2147483647})", 2147483647},
  };
  for (const auto& [text, viewed] : cases) {
    SCOPED_TRACE(text);
    Store("ads", text);
    Log::TakeWarnings();
    Start();
    EXPECT_EQ(Ads().GetRewardAdsViewNumber(), viewed);
    const auto warnings = Log::TakeWarnings();
    const bool warned = std::any_of(warnings.begin(), warnings.end(), [](const std::string& w) {
      return w.starts_with("The saved ads record is damaged");
    });
    const bool damaged = viewed == 0;
    EXPECT_EQ(warned, damaged);
    EXPECT_EQ(Stored("ads"), damaged ? R"({"RewardAdsViewed":0})" : text);
    scene.reset();
  }
}

TEST_F(RewardedVideo, TheRewardIsEarnedWhenEndedOrRewardedComesBeforeClosed) {
  struct Case {
    std::vector<std::string> events;
    bool rewarded;
  };
  const Case cases[] = {
      {{"opened", "started", "ended", "rewarded", "closed"}, true},
      {{"opened", "started", "ended", "closed"}, true},  // no rewarded event: watched to its end
      {{"opened", "rewarded", "closed"}, true},
      {{"opened", "started", "closed"}, false},  // closed early
      {{"opened", "closed", "rewarded"}, false},  // the reward came after the close
      {{"opened", "started", "failed"}, false},
      {{"failed"}, false},  // failed before it opened
  };
  Start();
  AnalyticsReady();
  network.Report({"available"});
  int viewed = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.events));
    Request("freeCoin");
    network.Report(c.events);
    EXPECT_TRUE(calls_.empty()) << "events reach the game only through the main-thread queue";
    Frames(1);
    EXPECT_EQ(calls_, std::vector<bool>{c.rewarded});
    viewed += c.rewarded;
    EXPECT_EQ(Ads().GetRewardAdsViewNumber(), viewed);
    EXPECT_FALSE(Ads().IsRewardShowing());

    const bool opened = c.events.front() == "opened";
    std::vector<std::string> expected;
    if (opened) expected.push_back("ADS_REWARD_SHOW");
    if (c.rewarded) expected.push_back("ADS_REWARD_COMPLETE");
    EXPECT_EQ(EventNames(), expected);
    if (c.rewarded) {
      EXPECT_EQ(analytics->Logged().back()["params"], (nlohmann::json{{"location", "freeCoin"}}));
    }
    analytics->ForgetLogged();
  }
}

TEST_F(RewardedVideo, TheScreensCallbackRunsFirstThenTheCounterWhichIsSavedThatFrame) {
  Start();
  network.Report({"available"});
  int viewedInCallback = -1;
  Ads().ShowRewardVideo([&](bool) { viewedInCallback = Ads().GetRewardAdsViewNumber(); }, "packComplete");
  network.Report({"opened", "ended", "closed"});
  Frames(1);
  EXPECT_EQ(viewedInCallback, 0);
  EXPECT_EQ(Ads().GetRewardAdsViewNumber(), 1);
  EXPECT_TRUE(Ads().DataChanged());
  Frames(1);
  EXPECT_EQ(Stored("ads"), R"({"RewardAdsViewed":1})");
}

TEST_F(RewardedVideo, TheCounterStopsAtTheLargestValueTheRecordHolds) {
  Store("ads", R"({"RewardAdsViewed":2147483647})");
  Start();
  network.Report({"available"});
  Ads().ShowRewardVideo([](bool) {}, "packComplete");
  network.Report({"opened", "ended", "closed"});
  Frames(2);
  EXPECT_EQ(Ads().GetRewardAdsViewNumber(), 2147483647);
  EXPECT_EQ(Stored("ads"), R"({"RewardAdsViewed":2147483647})");
}

TEST_F(RewardedVideo, ALateRewardIsClearedWhenTheNextVideoOpens) {
  Start();
  network.Report({"available"});
  Request();
  network.Report({"opened", "closed", "rewarded"});
  Frames(1);
  EXPECT_EQ(calls_, std::vector<bool>{false});
  EXPECT_TRUE(Ads()._Adapter->mHaveRewarded) << "the late event is remembered";
  Request();
  network.Report({"opened", "closed"});
  Frames(1);
  EXPECT_EQ(calls_, std::vector<bool>{false});
  EXPECT_EQ(Ads().GetRewardAdsViewNumber(), 0);
}

TEST_F(RewardedVideo, ASecondRequestReplacesThePendingCallback) {
  Start();
  network.Report({"available"});
  std::vector<std::string> called;
  Ads().ShowRewardVideo([&](bool r) { called.push_back(std::string("first ") + (r ? "true" : "false")); }, "freeHeart");
  Ads().ShowRewardVideo([&](bool r) { called.push_back(std::string("second ") + (r ? "true" : "false")); }, "freeCoin");
  EXPECT_EQ(network.shows, 2);
  network.Report({"opened", "ended", "closed", "closed"});  // a second close of the same video
  Frames(1);
  EXPECT_EQ(called, std::vector<std::string>{"second true"});
  EXPECT_EQ(Ads().GetRewardAdsViewNumber(), 1) << "the facade counts the video once";
  EXPECT_EQ(Ads()._Adapter->mRewardReason, "freeCoin");
}

// The audio is held by the device's global pause, which also holds a sound that a screen starts
// under the video (the level complete screen's stars land while the x5 video shows).
TEST_F(RewardedVideo, AllAudioIsPausedFromTheRequestUntilTheVideoEnds) {
  Start();
  const auto paused = [] { return Audio::Device().AllPaused(); };

  EXPECT_FALSE(Ads().IsRewardAvailable());
  Request();
  EXPECT_FALSE(paused()) << "a refused request resumes within the call";
  EXPECT_EQ(network.shows, 0);

  network.Report({"available"});
  EXPECT_TRUE(Ads().IsRewardAvailable()) << "the flag is set where the network reports it";
  for (const char* end : {"failed", "closed"}) {
    SCOPED_TRACE(end);
    Request();
    EXPECT_TRUE(paused());
    network.Report({"opened", "started"});
    Frames(2);
    EXPECT_TRUE(paused()) << "silent while the video is on screen";
    EXPECT_TRUE(Ads().IsRewardShowing());
    network.Report({end});
    Frames(1);
    EXPECT_FALSE(paused());
    EXPECT_EQ(calls_, std::vector<bool>{false});
  }

  network.Report({"unavailable"});
  EXPECT_FALSE(Ads().IsRewardAvailable());
}

TEST_F(RewardedVideo, EachStartOfTheAdsThreadRunsOneShortPass) {
  Start();
  MediationAdapter& adapter = *Ads()._Adapter;
  Frames(90);
  adapter.StartAdsThread({true});
  EXPECT_EQ(Routines::RunningCountOf(adapter), 2);
  EXPECT_FALSE(adapter.mAdsEnable[0]) << "the network loads by itself: the loop is not kept on";
  Frames(40);  // the first pass's 2 s are over, the second's not yet
  EXPECT_EQ(Routines::RunningCountOf(adapter), 1);
  Frames(90);
  EXPECT_EQ(Routines::RunningCountOf(adapter), 0);
}

TEST_F(RewardedVideo, BackgroundAndQuitSaveTheCounterAndReachTheNetwork) {
  Start();
  network.Report({"available"});
  Request();
  network.Report({"opened", "ended", "closed"});
  Frames(1);
  ASSERT_EQ(Ads().GetRewardAdsViewNumber(), 1);
  scene->BroadcastApplicationPause(true);  // before the store's own save
  EXPECT_EQ(Stored("ads"), R"({"RewardAdsViewed":1})");
  scene->BroadcastApplicationPause(false);
  EXPECT_EQ(network.pauses, (std::vector<bool>{true, false}));

  Request();
  network.Report({"opened", "rewarded", "closed"});
  Frames(1);
  scene->BroadcastApplicationQuit();
  EXPECT_EQ(Stored("ads"), R"({"RewardAdsViewed":2})");
}

TEST_F(RewardedVideo, AClickIsTracked) {
  Start();
  AnalyticsReady();
  network.Report({"available"});
  Request();
  network.Report({"opened", "clicked"});
  Frames(1);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"ADS_REWARD_SHOW", "ADS_REWARD_CLICK"}));
}

}  // namespace
}  // namespace tp::testing
