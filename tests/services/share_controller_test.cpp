// Sharing: the store page's address goes out, and where it lands on the clipboard (the desktop)
// a note says so for a moment. The same note tells of a link nothing could open.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/main_thread.h"
#include "platform/sdl/desktop_system.h"
#include "platform/system.h"
#include "platform/ui.h"
#include "services/rating_cotroller.h"
#include "services/share_controller.h"
#include "tests/support/game_fixture.h"

namespace tp::testing {
namespace {

class Sharing : public GameFixture {};

TEST_F(Sharing, TheStorePageGoesToTheClipboardAndANoteSaysSoForAMoment) {
  Launch();
  Script("setpref firstSplash 0\nsetpref finishTut 1\nwait 4");
  ShareController& share = *ShareController::instance();
  ASSERT_NE(share.Note, nullptr);
  EXPECT_EQ(share.Note->alpha, 0.0f);

  ShareController::Share();
  EXPECT_EQ(backend->record().clipboard, RatingCotroller::StorePageUrl());
  Script("wait 0.5");
  EXPECT_EQ(share.Note->alpha, 1.0f);
  EXPECT_FALSE(share.Note->blocksRaycasts) << "the note never takes a touch";

  // A second share while the note shows keeps it up from that moment.
  Script("wait 1.2");
  ShareController::Share();
  Script("wait 1.5");
  EXPECT_EQ(share.Note->alpha, 1.0f);
  Script("wait 1.0");
  EXPECT_EQ(share.Note->alpha, 0.0f);
}

// The desktop says a link failed when no program takes it: here no xdg-open can be found.
TEST(DesktopLinks, ALinkNoProgramOpensIsReported) {
  const char* path = std::getenv("PATH");
  const std::string saved = path ? path : "";
  setenv("PATH", "/nonexistent-tessaplot-path", 1);
  sdl::DesktopSystem desktop;
  std::string failed;
  desktop.onOpenUrlFailed = [&failed](const std::string& url) { failed = url; };
  desktop.OpenUrl("https://example.invalid/privacy");
  // The answer comes back through the main thread's queue.
  for (int i = 0; i < 500 && failed.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    MainThread::Drain();
  }
  setenv("PATH", saved.c_str(), 1);
  EXPECT_EQ(failed, "https://example.invalid/privacy");
}

TEST_F(Sharing, ALinkThatCannotBeOpenedShowsTheNoteEvenOverTheFirstRunPanel) {
  Launch();
  Script("wait 1");
  ASSERT_EQ(runner->Snapshot()["screen"], "SPLASH");
  ShareController& share = *ShareController::instance();
  struct Case {
    const char* url;
    const char* note;
  };
  for (const Case& c : {Case{"https://example.invalid/privacy", ShareController::kNoBrowserNote},
                        Case{"mailto:support@example.invalid", ShareController::kNoMailNote}}) {
    ASSERT_TRUE(System::Service().onOpenUrlFailed);
    System::Service().onOpenUrlFailed(c.url);
    Script("wait 0.5");
    EXPECT_EQ(share.Note->alpha, 1.0f) << c.url;
    EXPECT_EQ(share.NoteText->text, c.note);
    Script("wait 3");
    EXPECT_EQ(share.Note->alpha, 0.0f) << c.url;
  }
  // Sharing says its own words again.
  Script("press SceneLoader.AcceptClicked\nwait 5");
  ShareController::Share();
  EXPECT_EQ(share.NoteText->text, ShareController::kCopiedNote);
}

}  // namespace
}  // namespace tp::testing
