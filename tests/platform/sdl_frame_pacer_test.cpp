// How many frames the window runs: what the game asks, never more than the display shows.
#include "platform/sdl/frame_pacer.h"

#include <gtest/gtest.h>

namespace tp::sdl {
namespace {

TEST(FramePacer, RunsWhatTheGameAsksWithinTheDisplaysRefreshRate) {
  struct Case {
    int asked, refreshRate, expected;
  };
  const Case cases[] = {
      {300, 60, 60},    // the game asks for 300: a 60 Hz display shows 60
      {300, 144, 144},  // a fast display
      {30, 60, 30},     // asked for fewer than shown
      {300, 0, 60},     // a display that does not tell (a virtual frame buffer)
      {0, 75, 75},      // no wish: as many as shown
      {-1, 0, 60},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FramePacer::FrameRateFor(c.asked, c.refreshRate), c.expected) << c.asked << " at " << c.refreshRate;
}

}  // namespace
}  // namespace tp::sdl
