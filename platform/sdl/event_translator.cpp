#include "platform/sdl/event_translator.h"

#include "platform/input.h"

namespace tp::sdl {

namespace {

bool KeyFor(SDL_Keycode code, Key& key) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: key = Key::Back; return true;
    case SDLK_f: key = Key::F; return true;
    case SDLK_s: key = Key::S; return true;
    case SDLK_a: key = Key::A; return true;
    default: return false;
  }
}

AppSignal WindowSignal(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return AppSignal::Background;
    case SDL_WINDOWEVENT_RESTORED: return AppSignal::Foreground;
    case SDL_WINDOWEVENT_CLOSE: return AppSignal::Quit;
    default: return AppSignal::None;
  }
}

}  // namespace

AppSignal EventTranslator::Translate(const SDL_Event& event, const Letterbox& view, Vec2 windowSize) {
  const auto mouseAt = [&](int x, int y) { return view.WindowToCanvas({static_cast<float>(x), static_cast<float>(y)}); };
  const auto fingerAt = [&](const SDL_TouchFingerEvent& f) {
    return view.WindowToCanvas({f.x * windowSize.x, f.y * windowSize.y});
  };
  switch (event.type) {
    // Touches arrive as finger events; SDL's mouse copies of them are dropped.
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && !fingerDown_)
        Input::PointerDown(mouseAt(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID && !fingerDown_) Input::PointerMove(mouseAt(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && !fingerDown_)
        Input::PointerUp(mouseAt(event.button.x, event.button.y));
      break;
    case SDL_FINGERDOWN:
      if (!fingerDown_ && !Input::IsPointerDown()) {
        fingerDown_ = true;
        finger_ = event.tfinger.fingerId;
        Input::PointerDown(fingerAt(event.tfinger));
      }
      break;
    case SDL_FINGERMOTION:
      if (fingerDown_ && event.tfinger.fingerId == finger_) Input::PointerMove(fingerAt(event.tfinger));
      break;
    case SDL_FINGERUP:
      if (fingerDown_ && event.tfinger.fingerId == finger_) {
        fingerDown_ = false;
        Input::PointerUp(fingerAt(event.tfinger));
      }
      break;
    case SDL_KEYDOWN: {
      Key key;
      if (!event.key.repeat && KeyFor(event.key.keysym.sym, key)) Input::PressKey(key);
      break;
    }
    case SDL_WINDOWEVENT: return WindowSignal(event.window);
    case SDL_APP_WILLENTERBACKGROUND: return AppSignal::Background;
    case SDL_APP_DIDENTERFOREGROUND: return AppSignal::Foreground;
    case SDL_APP_TERMINATING:
    case SDL_QUIT: return AppSignal::Quit;
    default: break;
  }
  return AppSignal::None;
}

}  // namespace tp::sdl
