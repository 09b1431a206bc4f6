// Window events as the game sees them: one pointer, the keys, the app's life-cycle.
#include "platform/sdl/event_translator.h"

#include <gtest/gtest.h>

#include "platform/fingers.h"
#include "platform/input.h"
#include "platform/scene.h"

namespace tp::sdl {
namespace {

// Checks how SDL events become pointer, finger, wheel and key state, plus an AppSignal for the app
// itself. Small builders make one SDL_Event each, Send passes it through the translator with a
// fixed half-scale view, and the tests then read the static Input and Fingers state or the
// returned signal. That state outlives a test, so Input is reset on both sides of each one. Two
// calls stand in for the frame loop: Fingers::DeliverPending closes a frame's events, and
// Input::EndFrame drops what counts for one frame only.
class Events : public ::testing::Test {
 protected:
  Scene scene;
  EventTranslator translator;
  const Letterbox view = Letterbox::Fit(540, 960);  // half scale, no bars

  void SetUp() override {
    Scene::SetCurrent(&scene);
    Input::Reset();
  }
  void TearDown() override {
    Input::Reset();
    // The scene is a member that dies with the fixture, so the static pointer to it has to be
    // cleared first.
    Scene::SetCurrent(nullptr);
  }

  AppSignal Send(SDL_Event e) { return translator.Translate(e, view, {540, 960}); }
  static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union: only the member that matches the type is filled in, and a motion event
    // takes no button.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x, e.motion.y = y, e.motion.which = which;
    } else {
      e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = button;
    }
    return e;
  }
  static SDL_Event KeyDown(SDL_Keycode code, Uint16 mod = KMOD_NONE) {
    // The braces zero the whole event, so repeat is 0 and this counts as a fresh press.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    e.key.keysym.mod = mod;
    return e;
  }
  // SDL gives finger positions as fractions of the window from its upper-left corner, not as
  // pixels like the mouse.
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
    return e;
  }
  static SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }
};

TEST_F(Events, MouseAndTouchAreOnePointerInCanvasUnits) {
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 270, 480));
  EXPECT_TRUE(Input::IsPointerDown());
  // The window is 540 × 960 and the canvas twice that: 270 / 0.5 = 540, and (960 - 480) / 0.5 =
  // 960 measured up from the bottom.
  EXPECT_EQ(Input::PointerPosition(), (Vec2{540, 960}));
  Send(Mouse(SDL_MOUSEBUTTONUP, 0, 960));
  EXPECT_FALSE(Input::IsPointerDown());
  // The release moves the pointer too: the window's lower-left corner is the canvas origin.
  EXPECT_EQ(Input::PointerPosition(), (Vec2{0, 0}));

  Send(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
  Fingers::DeliverPending();  // the frame's events are over: a lone finger is the pointer
  EXPECT_TRUE(Input::IsPointerDown());
  // The finger is at pixel (270, 240), so canvas y is (960 - 240) / 0.5 = 1440.
  EXPECT_EQ(Input::PointerPosition(), (Vec2{540, 1440}));
  Send(Finger(SDL_FINGERMOTION, 8, 0.9f, 0.9f));               // a finger that is not down is ignored
  Send(Mouse(SDL_MOUSEMOTION, 10, 10, SDL_TOUCH_MOUSEID));     // and so is SDL's mouse copy
  EXPECT_EQ(Input::PointerPosition(), (Vec2{540, 1440}));
  Send(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
  EXPECT_FALSE(Input::IsPointerDown());
}

TEST_F(Events, TwoFingersPinchAndNeverStartAStroke) {
  // Landing in one frame: no pointer at all.
  Send(Finger(SDL_FINGERDOWN, 1, 0.4f, 0.5f));
  // This has to come before DeliverPending: a finger still alone at that call would become the
  // pointer.
  Send(Finger(SDL_FINGERDOWN, 2, 0.6f, 0.5f));
  Fingers::DeliverPending();
  EXPECT_FALSE(Input::IsPointerDown());
  EXPECT_TRUE(Fingers::TwoDown());
  // Empties the motion gathered so far, so that the next call measures only the two moves below.
  Fingers::TakeMotion();
  Send(Finger(SDL_FINGERMOTION, 1, 0.3f, 0.5f));
  Send(Finger(SDL_FINGERMOTION, 2, 0.7f, 0.5f));
  const TwoFingerMotion motion = Fingers::TakeMotion();
  // The fingers were 0.2 of the width apart and end 0.4 apart, so the scale is 0.4 / 0.2 = 2. Both
  // moved equally far outwards, which leaves the midpoint at the centre.
  EXPECT_FLOAT_EQ(motion.scale, 2.0f);
  EXPECT_EQ(motion.midpoint, (Vec2{540, 960}));
  Send(Finger(SDL_FINGERUP, 1, 0.3f, 0.5f));
  Send(Finger(SDL_FINGERUP, 2, 0.7f, 0.5f));
  EXPECT_FALSE(Fingers::TwoDown());

  // A second finger later ends the first one's stroke.
  Send(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
  Fingers::DeliverPending();
  EXPECT_TRUE(Input::IsPointerDown());
  Send(Finger(SDL_FINGERDOWN, 4, 0.6f, 0.5f));
  // No DeliverPending in between: the second finger's own event ends the stroke at once.
  EXPECT_FALSE(Input::IsPointerDown());
  EXPECT_TRUE(Fingers::TwoDown());
  Send(Finger(SDL_FINGERUP, 3, 0.5f, 0.5f));
  Send(Finger(SDL_FINGERUP, 4, 0.6f, 0.5f));
  // With both fingers lifted, closing the frame must not bring back a pointer from either of them.
  Fingers::DeliverPending();
  EXPECT_FALSE(Input::IsPointerDown());
}

TEST_F(Events, TheRightButtonStartsAGestureOfItsOwnThatOnlyItEnds) {
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100, 0, SDL_BUTTON_RIGHT));
  EXPECT_TRUE(Input::IsPointerDown());
  EXPECT_EQ(Input::PointerButtonDown(), PointerButton::Right);
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100, 0, SDL_BUTTON_LEFT));  // a second button changes nothing
  // A release counts only for the button that started the gesture, so the right one is still held
  // after this.
  Send(Mouse(SDL_MOUSEBUTTONUP, 100, 100, 0, SDL_BUTTON_LEFT));
  EXPECT_TRUE(Input::IsPointerDown());
  EXPECT_EQ(Input::PointerButtonDown(), PointerButton::Right);
  Send(Mouse(SDL_MOUSEBUTTONUP, 110, 100, 0, SDL_BUTTON_RIGHT));
  EXPECT_FALSE(Input::IsPointerDown());

  Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100, 0, SDL_BUTTON_MIDDLE));
  EXPECT_FALSE(Input::IsPointerDown()) << "the middle button does not draw";
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
  // The middle button was never released, yet the left one starts a gesture: an ignored press must
  // not block the next.
  EXPECT_EQ(Input::PointerButtonDown(), PointerButton::Left);
}

TEST_F(Events, TheWheelTurnsForTheFrameWithItsModifiers) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = 2;
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  Send(e);
  // The event is reused, so the first turn is cleared to keep it from being added again.
  e.wheel.y = 0;
  e.wheel.x = -1;
  e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // natural scrolling: turned back
  Send(e);
  // Turns within a frame add up: (0, 2) from the first event, and x = -1 flipped to 1 from the
  // second.
  EXPECT_EQ(Input::WheelThisFrame().amount, (Vec2{1, 2}));
  Input::EndFrame();
  EXPECT_EQ(Input::WheelThisFrame().amount, (Vec2{0, 0}));
  e.wheel.which = SDL_TOUCH_MOUSEID;
  Send(e);
  EXPECT_EQ(Input::WheelThisFrame().amount, (Vec2{0, 0})) << "a touch screen's copy is no wheel";
}

TEST_F(Events, MouseMotionWithNoButtonDownIsHover) {
  Send(Mouse(SDL_MOUSEMOTION, 10, 10));
  EXPECT_TRUE(Input::PointerHoveredThisFrame());
  Input::EndFrame();
  EXPECT_FALSE(Input::PointerHoveredThisFrame());
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
  Send(Mouse(SDL_MOUSEMOTION, 40, 10));
  EXPECT_FALSE(Input::PointerHoveredThisFrame()) << "a drag is not hover";
  Send(Mouse(SDL_MOUSEMOTION, 40, 40, SDL_TOUCH_MOUSEID));
  Send(Mouse(SDL_MOUSEBUTTONUP, 40, 10));
  Send(Mouse(SDL_MOUSEMOTION, 50, 50, SDL_TOUCH_MOUSEID));
  // The flag lasts until EndFrame, so this one check covers the release and both copies. The last
  // copy arrives with no button down, where only its mouse id can rule it out.
  EXPECT_FALSE(Input::PointerHoveredThisFrame()) << "nor is SDL's mouse copy of a touch";
}

TEST_F(Events, TheGamesKeysWithShiftAndCtrl) {
  // Several codes may share one key: Escape and Android's back button, or plus, equals and the
  // keypad's plus.
  const std::pair<SDL_Keycode, Key> keys[] = {
      {SDLK_ESCAPE, Key::Back}, {SDLK_AC_BACK, Key::Back}, {SDLK_f, Key::F},       {SDLK_s, Key::S},
      {SDLK_a, Key::A},         {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right}, {SDLK_UP, Key::Up},
      {SDLK_DOWN, Key::Down},   {SDLK_SPACE, Key::Space},  {SDLK_x, Key::X},         {SDLK_TAB, Key::Tab},
      {SDLK_h, Key::H},         {SDLK_z, Key::Z},         {SDLK_PLUS, Key::Plus},   {SDLK_EQUALS, Key::Plus},
      {SDLK_KP_PLUS, Key::Plus}, {SDLK_MINUS, Key::Minus}, {SDLK_KP_MINUS, Key::Minus}, {SDLK_0, Key::Zero},
      {SDLK_KP_0, Key::Zero}};
  Input::SetDeveloperKeysEnabled(true);  // as --developer does, for F, S and A
  for (auto [code, key] : keys) {
    Send(KeyDown(code));
    EXPECT_TRUE(Input::GetKeyDown(key)) << code;
    EXPECT_FALSE(Input::IsShiftHeld() || Input::IsCtrlHeld()) << code;
    // Needed on each turn: codes for the same key follow one another, and a press left over from
    // the last one would let the next pass unseen.
    Input::EndFrame();
  }
  Input::SetDeveloperKeysEnabled(false);
  Send(KeyDown(SDLK_RIGHT, KMOD_LSHIFT));
  EXPECT_TRUE(Input::IsShiftHeld());
  EXPECT_FALSE(Input::IsCtrlHeld());
  Input::EndFrame();
  // Num Lock is set as well, so the modifiers have to be tested bit by bit rather than compared
  // whole; either Ctrl key will do.
  Send(KeyDown(SDLK_z, KMOD_RCTRL | KMOD_NUM));
  EXPECT_TRUE(Input::GetKeyDown(Key::Z));
  EXPECT_TRUE(Input::IsCtrlHeld());
  EXPECT_FALSE(Input::IsShiftHeld());
  Input::EndFrame();

  SDL_Event repeat = KeyDown(SDLK_SPACE);
  repeat.key.repeat = 1;
  Send(repeat);
  EXPECT_FALSE(Input::GetKeyDown(Key::Space)) << "a held key presses once";
  Send(KeyDown(SDLK_q));
  EXPECT_FALSE(Input::IsShiftHeld());
}

TEST_F(Events, MinimiseRestoreAndCloseAreTheAppsLifeCycle) {
  EXPECT_EQ(Send(Window(SDL_WINDOWEVENT_MINIMIZED)), AppSignal::Background);
  EXPECT_EQ(Send(Window(SDL_WINDOWEVENT_RESTORED)), AppSignal::Foreground);
  EXPECT_EQ(Send(Window(SDL_WINDOWEVENT_CLOSE)), AppSignal::Quit);
  EXPECT_EQ(Send(Window(SDL_WINDOWEVENT_MOVED)), AppSignal::None);
  // F11 is answered with a signal to the app, as the window events are.
  EXPECT_EQ(Send(KeyDown(SDLK_F11)), AppSignal::ToggleFullscreen);
  SDL_Event heldF11 = KeyDown(SDLK_F11);
  heldF11.key.repeat = 1;
  EXPECT_EQ(Send(heldF11), AppSignal::None) << "a held F11 switches once";
  SDL_Event e{};
  // The first pair spells out its type so that the list's element type can be deduced; the braced
  // ones follow it.
  for (auto [type, signal] : {std::pair{SDL_APP_WILLENTERBACKGROUND, AppSignal::Background},
                              {SDL_APP_DIDENTERFOREGROUND, AppSignal::Foreground}, {SDL_QUIT, AppSignal::Quit}}) {
    e.type = type;
    EXPECT_EQ(Send(e), signal);
  }
}

}  // namespace
}  // namespace tp::sdl
