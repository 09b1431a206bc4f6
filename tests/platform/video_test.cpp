// The video player opens its file on a worker thread and hears the outcome in a later frame: a
// second Prepare before that frame must not be overruled by the first one's late answer.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/background_work.h"
#include "platform/main_thread.h"
#include "platform/log.h"
#include "platform/video.h"
#include "platform/video_decoder.h"
#include "tests/support/test_video.h"

namespace tp::testing {
namespace {

class VideoPlayerTest : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  std::filesystem::path clip, missing;

  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("tessaplot-video-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir);
    clip = dir / "clip.mp4";
    missing = dir / "missing.mp4";
    std::string error;
    ASSERT_TRUE(WriteTestMp4(clip, 3, 32, 18, error)) << error;
  }
  void TearDown() override {
    MainThread::Discard();
    std::filesystem::remove_all(dir);
  }

  // Runs the main-thread queue until no preparation is in flight.
  static void Settle() {
    for (int i = 0; i < 2000 && (BackgroundWork::InFlight() > 0 || MainThread::Pending() > 0); ++i) {
      MainThread::Drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
};

TEST_F(VideoPlayerTest, OnlyTheLastPrepareDecidesWhetherTheVideoPlays) {
  struct Case {
    const char* what;
    bool firstPlays, lastPlays;
  } cases[] = {{"a failed file, then a good one", false, true}, {"a good file, then a failed one", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VideoPlayer player;
    player.url = (c.firstPlays ? clip : missing).string();
    player.Prepare();
    player.url = (c.lastPlays ? clip : missing).string();
    player.Prepare();
    Settle();
    EXPECT_EQ(player.isPrepared(), c.lastPlays);
    EXPECT_EQ(player.failed(), !c.lastPlays);
  }
}

// A file that is no video is refused quietly: libav's own complaint reaches the game's log, not
// stderr.
TEST_F(VideoPlayerTest, LibavComplaintsGoToTheGameLog) {
  const auto notVideo = dir / "not-a-video.mp4";
  std::ofstream(notVideo) << std::string(4096, 'x');
  Log::SetEcho(false);
  Log::TakeErrors();
  ::testing::internal::CaptureStderr();
  std::string error;
  EXPECT_EQ(VideoDecoder::Open(notVideo, error), nullptr);
  const std::string printed = ::testing::internal::GetCapturedStderr();
  Log::SetEcho(true);
  EXPECT_EQ(printed, "");
  bool logged = false;
  for (const std::string& line : Log::TakeErrors()) logged = logged || line.find("moov atom not found") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace tp::testing
