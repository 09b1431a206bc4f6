// The windowed game: SDL's window, renderer, sound, links and clipboard around one GameApp.
#include <SDL.h>

#include <iostream>
#include <memory>
#include <string>

#include "app/game_app.h"
#include "app/options.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/frame_watch.h"
#include "platform/haptics.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/sdl/desktop_system.h"
#include "platform/sdl/event_translator.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/loop_wait.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/session_bus.h"
#include "platform/sdl/window.h"

namespace tp {

namespace {

constexpr const char* kNoDisplayHint =
    "To play without a display, run the game headless through its script harness:\n"
    "  tessaplot --headless --script FILE   (tessaplot --help lists the options)\n";

sdl::WindowPlacement Placement(const Options& options) {
  sdl::WindowPlacement placement;
  if (options.window) placement = {options.window->width, options.window->height};
  placement.fullscreen = options.fullscreen;
  return placement;
}

// The software OpenGL driver takes a new window size only when a frame is presented: the
// first frame after placing or resizing the window still fills the old size (on an X server
// without a window manager, the panel shows shifted with a black band). Drawing the next frame
// too puts the picture at the window's final size at once.
constexpr int kFramesAfterWindowChange = 2;

// Work posted from another thread (an answer, an ad's event) ends the sleep at once.
void WakeUpForPostedWork() {
  SDL_Event wake{};
  wake.type = SDL_USEREVENT;
  SDL_PushEvent(&wake);
}

// The canvas takes the window's shape, also after the player resizes it.
void FitCanvasToWindow(GameApp& app, const sdl::Window& window) {
  const Vec2 size = window.PointSize();
  app.scene().FitCanvasToScreen(size.x, size.y);
}

// Frames until the window closes. Away (minimised), the game does not run, as on a phone.
void RunLoop(GameApp& app, sdl::Window& window) {
  MainThread::SetWakeUp(&WakeUpForPostedWork);
  sdl::SceneRenderer renderer(window.renderer(), sdl::Fonts::Shared());
  sdl::EventTranslator translator;
  sdl::FramePacer pacer;
  FrameWatch watch;
  watch.ForceDraw(kFramesAfterWindowChange);  // the window has just been placed
  bool drawn = false;
  int refreshRate = window.RefreshRate();
  const auto draw = [&] {
    drawn = watch.ShouldDraw(app.scene().root());
    if (!drawn) return;
    renderer.SetPixels(window.Pixels());
    renderer.DrawFrame(app.scene().root());
  };
  for (;;) {
    if (const int wait = sdl::LoopWaitMilliseconds(watch.SleepSeconds()); wait > 0)
      SDL_WaitEventTimeout(nullptr, wait);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      // Exposed, resized, restored, shown again.
      if (event.type == SDL_WINDOWEVENT) {
        watch.ForceDraw(kFramesAfterWindowChange);
        renderer.RedrawAll();
        refreshRate = window.RefreshRate();  // it may have moved to another display
      }
      FitCanvasToWindow(app, window);
      switch (translator.Translate(event, window.PointLetterbox(app.scene().canvasSize()), window.PointSize())) {
        case sdl::AppSignal::Background: app.SetInBackground(true); break;
        case sdl::AppSignal::Foreground:
          app.SetInBackground(false);
          pacer.Reset();
          watch.ForceDraw();
          break;
        case sdl::AppSignal::Quit:
          // As a phone pauses an app before ending it: the attempt in progress gets saved.
          app.SetInBackground(true);
          app.Quit();
          MainThread::SetWakeUp(nullptr);
          return;
        case sdl::AppSignal::ToggleFullscreen: window.ToggleFullscreen(); break;
        case sdl::AppSignal::None: break;
      }
    }
    if (app.inBackground()) {
      SDL_WaitEvent(nullptr);
      continue;
    }
    app.RunFrame(pacer.NextFrame(sdl::FramePacer::FrameRateFor(Time::TargetFrameRate(), refreshRate)), draw);
    if (drawn) window.Present(renderer.drawnAreas());
  }
}

}  // namespace

int RunDesktop(const Options& options) {
  if (const sdl::Fonts& fonts = sdl::Fonts::Shared(); !fonts.ok()) {
    std::cerr << "tessaplot: cannot start: " << fonts.error() << "\n";
    return 1;
  }
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  sdl::SkipSessionBusAutolaunch();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "tessaplot: cannot start the display: " << SDL_GetError() << "\n" << kNoDisplayHint;
    return 1;
  }
  if (std::string driver; !sdl::Window::HasDisplay(driver)) {
    std::cerr << "tessaplot: there is no display to open the game's window on (SDL's video driver is \""
              << driver << "\").\n"
              << kNoDisplayHint;
    SDL_Quit();
    return 1;
  }
  int status = 0;
  {
    sdl::Window window(Placement(options));
    if (!window.ok()) {
      std::cerr << "tessaplot: " << window.error() << "\n";
      status = 1;
    } else {
      std::unique_ptr<sdl::MixerDevice> sound;  // outlives the game, whose sources play on it
      sdl::DesktopSystem system;
      sdl::DesktopHaptics haptics;
      {
        GameApp app(options);
        // Every desktop has a keyboard: the keys that solve puzzles wait for --developer.
        Input::SetDeveloperKeysEnabled(options.developer);
        sound = sdl::MixerDevice::OpenOrWarn();
        Audio::SetDevice(sound.get());
        System::SetService(&system);
        Haptics::SetService(&haptics);
        FitCanvasToWindow(app, window);
        app.Start();
        RunLoop(app, window);
      }
      Audio::SetDevice(nullptr);
      System::SetService(nullptr);
      Haptics::SetService(nullptr);
    }
  }
  SDL_Quit();
  return status;
}

}  // namespace tp
