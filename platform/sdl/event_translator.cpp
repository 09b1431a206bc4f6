#include "platform/sdl/event_translator.h"

#include "platform/dropped_files.h"
#include "platform/fingers.h"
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
    case SDLK_LEFT: key = Key::Left; return true;
    case SDLK_RIGHT: key = Key::Right; return true;
    case SDLK_UP: key = Key::Up; return true;
    case SDLK_DOWN: key = Key::Down; return true;
    case SDLK_SPACE: key = Key::Space; return true;
    case SDLK_x: key = Key::X; return true;
    case SDLK_TAB: key = Key::Tab; return true;
    case SDLK_h: key = Key::H; return true;
    case SDLK_z: key = Key::Z; return true;
    case SDLK_PLUS:
    case SDLK_EQUALS:  // the plus key without Shift on many layouts
    case SDLK_KP_PLUS: key = Key::Plus; return true;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: key = Key::Minus; return true;
    case SDLK_0:
    case SDLK_KP_0: key = Key::Zero; return true;
    default: return false;
  }
}

// The left button draws as a touch does; the right one starts a gesture of its own kind.
bool ButtonFor(Uint8 sdlButton, PointerButton& button) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: button = PointerButton::Left; return true;
    case SDL_BUTTON_RIGHT: button = PointerButton::Right; return true;
    default: return false;
  }
}

KeyModifiers ModifiersOf(Uint16 mod) { return {(mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0}; }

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
    case SDL_MOUSEBUTTONDOWN: {
      PointerButton button;
      if (event.button.which != SDL_TOUCH_MOUSEID && ButtonFor(event.button.button, button) && fingers_ == 0 &&
          !Input::IsPointerDown()) {
        mouseButton_ = event.button.button;
        Input::PointerDown(mouseAt(event.button.x, event.button.y), button);
      }
      break;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID && fingers_ == 0) Input::PointerMove(mouseAt(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      // Only the button that started the gesture ends it.
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == mouseButton_ && fingers_ == 0) {
        mouseButton_ = 0;
        Input::PointerUp(mouseAt(event.button.x, event.button.y));
      }
      break;
    case SDL_FINGERDOWN:
      if (fingers_ == 0 && Input::IsPointerDown()) break;  // the mouse holds the pointer
      ++fingers_;
      Fingers::Down(static_cast<int64_t>(event.tfinger.fingerId), fingerAt(event.tfinger));
      break;
    case SDL_FINGERMOTION:
      if (fingers_ > 0) Fingers::Move(static_cast<int64_t>(event.tfinger.fingerId), fingerAt(event.tfinger));
      break;
    case SDL_FINGERUP:
      if (fingers_ > 0) {
        --fingers_;
        Fingers::Up(static_cast<int64_t>(event.tfinger.fingerId), fingerAt(event.tfinger));
      }
      break;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      Vec2 turn{static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)};
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) turn = -turn;
      Input::TurnWheel(turn, mouseAt(x, y), ModifiersOf(static_cast<Uint16>(SDL_GetModState())));
      break;
    }
    case SDL_KEYDOWN: {
      if (event.key.keysym.sym == SDLK_F11) return event.key.repeat ? AppSignal::None : AppSignal::ToggleFullscreen;
      Key key;
      if (!event.key.repeat && KeyFor(event.key.keysym.sym, key)) Input::PressKey(key, ModifiersOf(event.key.keysym.mod));
      break;
    }
    case SDL_DROPFILE:
      if (event.drop.file != nullptr) {
        DroppedFiles::Drop(event.drop.file);
        SDL_free(event.drop.file);
      }
      break;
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
