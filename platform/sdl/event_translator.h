#pragma once
// SDL events → the game's input and the app's life-cycle. Mouse and touch become the one
// pointer (a second finger is ignored); Escape and the platform back key are the back key;
// F, S and A are the developer keys.

#include <SDL.h>

#include "platform/geometry.h"
#include "platform/sdl/letterbox.h"

namespace tp::sdl {

enum class AppSignal { None, Background, Foreground, Quit };

class EventTranslator {
 public:
  // Delivers pointer and key events to Input; `view` maps window points to the canvas and
  // `windowSize` (points) scales touch positions, which SDL gives as fractions of the window.
  AppSignal Translate(const SDL_Event& event, const Letterbox& view, Vec2 windowSize);

 private:
  bool fingerDown_ = false;
  SDL_FingerID finger_ = 0;
};

}  // namespace tp::sdl
