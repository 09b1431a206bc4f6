#pragma once
// How long the window's loop may wait for an event before it runs the next frame.
//
// While the screen is still, the loop waits for an event, waking at least every kIdleWakeMs so
// that the game's clocks (countdowns, timers) still tick; each wake is one frame, drawn only when
// it changed something. Below the pacer's longest step, so the game keeps real time. A wait for
// longer than that, or for ever (nothing due at all), is cut to the idle wake.

namespace tp::sdl {

inline constexpr int kIdleWakeMs = 200;

// `sleepSeconds` as the frame watch gives it: 0 when a frame is due now, infinite when nothing is
// due. The result is in whole milliseconds, 0 meaning "do not wait", never more than the idle wake.
int LoopWaitMilliseconds(float sleepSeconds);

}  // namespace tp::sdl
