#include "platform/sdl/loop_wait.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tp::sdl {
namespace {

// The window's wait for the next event: none when a frame is due, the time to what is due just
// after it, and never longer than the idle wake, whatever the watch says (nothing due at all,
// a wait too long to count in milliseconds).
TEST(LoopWait, WaitsUntilDueAndNeverPastTheIdleWake) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float sleep;
    int wait;
  } cases[] = {
      {0.0f, 0},
      {-1.0f, 0},
      {std::nanf(""), 0},
      {0.0004f, 1},
      {0.05f, 51},
      {0.1985f, 199},
      {0.2f, kIdleWakeMs},
      {3.0e9f, kIdleWakeMs},
      {std::numeric_limits<float>::max(), kIdleWakeMs},
      {inf, kIdleWakeMs},
  };
  for (const auto& c : cases) EXPECT_EQ(LoopWaitMilliseconds(c.sleep), c.wait) << c.sleep;
}

}  // namespace
}  // namespace tp::sdl
