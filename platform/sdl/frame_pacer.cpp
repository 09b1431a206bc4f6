#include "platform/sdl/frame_pacer.h"

#include <SDL.h>

#include <algorithm>

namespace tp::sdl {

FramePacer::FramePacer() : last_(SDL_GetPerformanceCounter()), frequency_(double(SDL_GetPerformanceFrequency())) {}

double FramePacer::Seconds() const { return double(SDL_GetPerformanceCounter() - last_) / frequency_; }

float FramePacer::NextFrame(int targetFps) {
  if (targetFps > 0) {
    const double frame = 1.0 / targetFps;
    const double left = frame - Seconds();
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
  }
  const double elapsed = Seconds();
  last_ = SDL_GetPerformanceCounter();
  return static_cast<float>(std::min(elapsed, double(kMaxDelta)));
}

int FramePacer::FrameRateFor(int asked, int refreshRate) {
  const int shown = refreshRate > 0 ? refreshRate : kDefaultRefreshRate;
  return asked > 0 ? std::min(asked, shown) : shown;
}

void FramePacer::Reset() { last_ = SDL_GetPerformanceCounter(); }

}  // namespace tp::sdl
