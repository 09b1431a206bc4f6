#pragma once
// The window's frame timing: the display's vsync paces the frames, and the frame rate the game
// asks for caps them (a fast display or a driver without vsync does not run the game faster).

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

 private:
  double Seconds() const;
  uint64_t last_ = 0;
  double frequency_ = 1.0;
};

}  // namespace tp::sdl
