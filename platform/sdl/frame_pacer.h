#pragma once
// The window's frame timing: the display's vsync paces the frames, and the frame rate the game
// asks for caps them (a fast display or a driver without vsync does not run the game faster).
// As on a phone, the game never runs more frames than the display shows: a frame rate asked
// above the display's refresh rate gets the refresh rate.

#include <cstdint>

namespace tp::sdl {

class FramePacer {
 public:
  FramePacer();
  // Waits out what is left of the frame under `targetFps` (<= 0: no cap) and returns the real
  // seconds since the previous frame, at most kMaxDelta so a stall does not jump animations.
  float NextFrame(int targetFps);
  // After the app was away: the next frame counts from now.
  void Reset();

  static constexpr float kMaxDelta = 0.25f;
  // Where the display does not tell its refresh rate.
  static constexpr int kDefaultRefreshRate = 60;
  // The frames per second to run: the game's `asked` (<= 0: as many as shown) within the
  // display's `refreshRate` (<= 0: unknown).
  static int FrameRateFor(int asked, int refreshRate);

 private:
  double Seconds() const;
  uint64_t last_ = 0;
  double frequency_ = 1.0;
};

}  // namespace tp::sdl
