#pragma once
// SDL events → the game's input and the app's life-cycle. Mouse and touch become the one
// pointer (two fingers pinch and pan, see fingers.h; a second mouse button is ignored; the left or right button that
// pressed is passed on); mouse motion with no button down is hover. Escape and the platform back
// key are the back key; F, S and A are the developer keys (Input drops them unless turned on);
// arrows, Space, X, Tab, H and Z are the keys of keyboard play, with Shift and Ctrl.

#include <SDL.h>

#include "platform/geometry.h"
#include "platform/sdl/letterbox.h"

namespace tp::sdl {

// ToggleFullscreen: F11, which switches the window between full screen and its own size.
enum class AppSignal { None, Background, Foreground, Quit, ToggleFullscreen };

class EventTranslator {
 public:
  // Delivers pointer, wheel and key events to Input and touches to Fingers; `view` maps window points to the canvas and
  // `windowSize` (points) scales touch positions, which SDL gives as fractions of the window.
  AppSignal Translate(const SDL_Event& event, const Letterbox& view, Vec2 windowSize);

 private:
  Uint8 mouseButton_ = 0;  // the SDL button of the mouse gesture in progress, 0 when none
  int fingers_ = 0;  // fingers on the screen (Fingers tells the pointer from a pinch)
};

}  // namespace tp::sdl
