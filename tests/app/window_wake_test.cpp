// The window's loop on a still screen: it waits for events, and its waits must end as soon as
// the game has something to do. Driven here as the window drives it (each wait passes that much
// time before the next frame) on the real game, headless.
#include <gtest/gtest.h>

#include "platform/frame_watch.h"
#include "platform/sdl/loop_wait.h"
#include "screens/scene_loader.h"
#include "tests/support/game_fixture.h"

namespace tp::testing {
namespace {

class WindowWake : public GameFixture {
 protected:
  // One turn of the window's loop: the wait it would make, then a frame of that much time.
  int Turn() {
    const int wait = sdl::LoopWaitMilliseconds(watch.SleepSeconds());
    const float delta = wait > 0 ? static_cast<float>(wait) / 1000.0f : 1.0f / 60.0f;
    app->RunFrame(delta, [&] { watch.ShouldDraw(app->scene().root()); });
    elapsed += delta;
    return wait;
  }

  FrameWatch watch;
  float elapsed = 0.0f;  // seconds the loop has run
};

// On the very first start the splash holds on the first-run panel while the game loads behind
// it at the frame rate; loaded, the panel needs no frames. Once accepted, the bar fills and the
// loaded scene takes over with no event to wake the loop.
TEST_F(WindowWake, TheSplashGoesOnAfterAcceptWithoutAnEvent) {
  Launch();
  Turn();  // the splash starts its loading
  auto* loader = app->scene().root().GetInChildren<SceneLoader>();
  ASSERT_TRUE(loader && loader->asyncLoad);
  int turns = 0;
  for (; loader->asyncLoad->progress() < 0.9f && turns < 5000; ++turns)
    ASSERT_EQ(Turn(), 0) << "loading, turn " << turns;
  while (elapsed < 6.0f) Turn();
  ASSERT_TRUE(SceneLoader::IsShowing());
  EXPECT_EQ(Turn(), sdl::kIdleWakeMs) << "the panel waits for the player";

  Script("press SceneLoader.AcceptClicked");
  Turn();  // the tap's events ended the wait the loop was in
  turns = 0;
  while (SceneLoader::IsShowing() && turns < 600) {
    ASSERT_EQ(Turn(), 0) << "a frame is due on turn " << turns << " after accepting";
    ++turns;
  }
  EXPECT_FALSE(SceneLoader::IsShowing()) << "still on the splash after " << turns << " frames";
  Script("wait 1\nexpect screen \"GAME\"");
}

}  // namespace
}  // namespace tp::testing
