#include "platform/sdl/loop_wait.h"

namespace tp::sdl {

int LoopWaitMilliseconds(float sleepSeconds) {
  if (!(sleepSeconds > 0.0f)) return 0;  // due now; a NaN counts as due too
  // Compared before any conversion: infinity or a huge wait cannot be made an int.
  if (sleepSeconds * 1000.0f >= static_cast<float>(kIdleWakeMs)) return kIdleWakeMs;
  // One millisecond more, so that the wake comes after the moment the routine is due.
  const int ms = static_cast<int>(sleepSeconds * 1000.0f) + 1;
  return ms < kIdleWakeMs ? ms : kIdleWakeMs;
}

}  // namespace tp::sdl
