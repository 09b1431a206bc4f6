// Analytics: events fan out to the services, reach the file SDK with typed parameters once the
// cloud services are ready (and are dropped before), the readiness check runs once for every
// waiting party, a failed check keeps them waiting for the next, and a large file is set aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/analytics_file.h"
#include "platform/background_work.h"
#include "platform/log.h"
#include "services/analytics_cloud_services.h"
#include "services/analytics_tracking_manager.h"

namespace tp {
namespace {

namespace fs = std::filesystem;

class Analytics : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("tessaplot-analytics-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    CloudServices::Reset();
    Log::SetEcho(false);
    Log::TakeErrors();
  }
  void TearDown() override {
    CloudServices::Reset();
    AnalyticsSdk::SetService(nullptr);
    TrackingManager::SetLimitedEventList({});
    Log::SetEcho(true);
    fs::remove_all(dir);
  }
  std::vector<nlohmann::json> Lines() {
    std::ifstream in(dir / "analytics.jsonl");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
};

TEST_F(Analytics, ParametersArriveTypedAfterTheLoginOfTheReadyServices) {
  FileAnalytics sdk({dir / "analytics.jsonl", DependencyStatus::Available, std::chrono::milliseconds(200)});
  AnalyticsSdk::SetService(&sdk);
  TrackingManager tracking;
  tracking.Start();
  tracking.TrackEvent("early");  // before the check completes: dropped
  sdk.Stop();                    // the check has completed
  tracking.TrackEvent("typed", {{"int", int32_t{7}},
                                {"long", int64_t{1} << 40},
                                {"float", 1.5f},
                                {"double", 2.25},
                                {"text", std::string("word")},
                                {"flag", true}});
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["name"], "login");
  EXPECT_EQ(sdk.UserId(), DeviceUniqueIdentifier());
  const nlohmann::json& params = lines[1]["params"];
  EXPECT_EQ(lines[1]["name"], "typed");
  EXPECT_TRUE(lines[1]["time"].is_string());
  EXPECT_TRUE(params["int"].is_number_integer());
  EXPECT_EQ(params["int"], 7);
  EXPECT_EQ(params["long"], int64_t{1} << 40);
  EXPECT_TRUE(params["float"].is_number_float());
  EXPECT_EQ(params["float"], 1.5);
  EXPECT_TRUE(params["double"].is_number_float());
  EXPECT_EQ(params["text"], "word");
  EXPECT_EQ(params["flag"], "True") << "any other value goes as its text";
}

TEST_F(Analytics, TwoWaitersOfOneCheckRunOnceInCallOrder) {
  FileAnalytics sdk({.file = {}, .checkTime = std::chrono::milliseconds(100)});
  AnalyticsSdk::SetService(&sdk);
  std::mutex mutex;
  std::vector<std::string> ran;
  const auto record = [&](std::string who) {
    return [&, who] {
      std::lock_guard lock(mutex);
      ran.push_back(who);
    };
  };
  CloudServices::ChecAndTryInit(record("first"));
  CloudServices::ChecAndTryInit(record("second"));
  EXPECT_EQ(BackgroundWork::Busy(), std::vector<std::string>{"analytics dependency check"}) << "one check";
  sdk.Stop();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  CloudServices::ChecAndTryInit(record("later"));
  EXPECT_EQ(ran.back(), "later") << "ready services answer at once";
}

TEST_F(Analytics, AFailedCheckLogsItsStatusAndTheNextCheckRunsEveryWaiter) {
  FileAnalytics failing({.file = {}, .checkStatus = DependencyStatus::UnavailableMissing, .checkTime = std::chrono::milliseconds(0)});
  AnalyticsSdk::SetService(&failing);
  std::vector<std::string> ran;
  CloudServices::ChecAndTryInit([&] { ran.push_back("first"); });
  failing.Stop();
  EXPECT_TRUE(ran.empty());
  EXPECT_FALSE(CloudServices::HasInstance());
  EXPECT_EQ(Log::TakeErrors(), std::vector<std::string>{"Could not resolve all cloud dependencies: UnavailableMissing"});

  FileAnalytics working({.file = {}, .checkTime = std::chrono::milliseconds(0)});
  AnalyticsSdk::SetService(&working);
  CloudServices::ChecAndTryInit([&] { ran.push_back("second"); });
  working.Stop();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(CloudServices::HasInstance());
}

// A service that keeps what it is told.
class RecordingService : public IAnalytic {
 public:
  std::vector<std::pair<std::string, AnalyticParameters>> events;
  bool InitSuccess() const override { return true; }
  void SetInitSuccess(bool) override {}
  void Init(const std::vector<std::string>&) override {}
  void TrackEvent(const std::string& name) override { events.emplace_back(name, AnalyticParameters{}); }
  void TrackEvent(const std::string& name, const AnalyticParameters& p) override { events.emplace_back(name, p); }
  void ApplicationOnPause(bool) override {}
};

TEST_F(Analytics, LimitedEventsGoToTheLimitedServicesFirstAndTheAttributionIdToEveryEvent) {
  TrackingManager tracking;
  auto all = std::make_shared<RecordingService>();
  auto limited = std::make_shared<RecordingService>();
  tracking.Analytics.push_back(all);
  tracking.LimitedAnalytics.push_back(limited);

  tracking.TrackAdsShow(AdsType::RewardedVideo);
  tracking.TrackAdsComplete(AdsType::RewardedVideo, "freeHeart");
  ASSERT_EQ(all->events.size(), 2u);
  EXPECT_EQ(all->events[0].first, "ADS_REWARD_SHOW");
  EXPECT_EQ(all->events[1].first, "ADS_REWARD_COMPLETE");
  EXPECT_EQ(std::get<std::string>(all->events[1].second.at("location")), "freeHeart");
  ASSERT_EQ(limited->events.size(), 1u);
  EXPECT_EQ(limited->events[0].first, TrackingManager::kAdViewEvent);
  EXPECT_EQ(std::get<std::string>(limited->events[0].second.at(TrackingManager::kAdTypeKey)), "RewardedVideo");

  TrackingManager::SetLimitedEventList({{"press_button", true}});
  tracking.attributionId = "abc";
  tracking.TrackEvent("press_button", "button_name", std::string("newgame_clicked"));
  EXPECT_EQ(limited->events.back().first, "press_button");
  EXPECT_FALSE(limited->events.back().second.contains(TrackingManager::kAttributionIdKey))
      << "the limited services hear the event first, as it was sent";
  EXPECT_EQ(std::get<std::string>(all->events.back().second.at(TrackingManager::kAttributionIdKey)), "abc");
}

TEST_F(Analytics, AFileOverOneMegabyteIsSetAsideWhenTheSdkOpens) {
  const fs::path file = dir / "analytics.jsonl";
  std::ofstream(file) << std::string(FileAnalytics::kRotateBytes + 1, 'x');
  {
    FileAnalytics sdk({file});
    sdk.LogEvent("after");
  }
  EXPECT_EQ(fs::file_size(fs::path(file.string() + ".1")), FileAnalytics::kRotateBytes + 1);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["name"], "after");
}

// Bytes that are not UTF-8 (a level named by its file) are written replaced, never thrown on.
TEST_F(Analytics, TextThatIsNotUtf8IsWrittenReplaced) {
  {
    FileAnalytics sdk({dir / "analytics.jsonl"});
    sdk.LogEvent("level_\xff", {{"name\xc3", std::string("bad\x80text")}});
  }
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["name"], "level_\xef\xbf\xbd");
}

}  // namespace
}  // namespace tp
