// The game in a web page: SDL's window is the page's canvas, drawn on an animation frame when what
// it shows changed, and left alone while the screen is still; the data folder lives in IndexedDB;
// the page's script reaches the harness through window.tessaplot (platform/web/page.js), which
// calls the functions exported here.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>

#include "app/game_app.h"
#include "app/options.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "editor_screen/shared_code_opener.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/frame_watch.h"
#include "platform/haptics.h"
#include "platform/headless/headless_backend.h"
#include "platform/house_ads/house_ads_sdk.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/sdl/event_translator.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/window.h"
#include "platform/system.h"
#include "platform/web/page_services.h"
#include "platform/web/persistence.h"

namespace tp {

namespace {

constexpr const char* kDataDir = "/data";
constexpr const char* kAssetsDir = "/assets";
constexpr const char* kPrefsFile = "prefs.sqlite3";  // everything the player earned
constexpr double kMaxFrameSeconds = 0.25;  // a stalled tab does not jump animations
// While the screen is still, the loop stops and wakes this often so that the game's clocks
// (countdowns, timers) still tick; below the longest frame step, so the game keeps real time.
constexpr int kIdleWakeMs = 200;

// Everything the page runs, made once the saved data is loaded.
struct Page {
  Options options;
  headless::Backend record;  // what the game asked of the device, for the snapshot
  sdl::Window window{sdl::WindowPlacement{}};
  std::unique_ptr<sdl::MixerDevice> speakers = sdl::MixerDevice::OpenOrWarn();  // plays once the player first touches
  web::PageAudio audio{record, speakers.get()};
  web::PageSystem system{record};
  web::PageHaptics haptics{record};
  std::unique_ptr<GameApp> app;
  std::unique_ptr<sdl::SceneRenderer> renderer;
  std::unique_ptr<ScriptRunner> runner;
  sdl::EventTranslator translator;
  FrameWatch watch;
  double lastFrameMillis = 0.0;
  bool drewFirstFrame = false;
  // Why the game is paused: the page is hidden, or a phone on its side shows the turn-upright card.
  bool hidden = false;
  bool rotateCard = false;
  bool sleeping = false;    // the main loop is stopped until a wake
  bool handedOver = false;  // another tab plays the game now
};

Page* g_page = nullptr;

// The canvas covers the page: the window follows the page's size in CSS pixels, and SDL draws
// it at the device's pixel ratio. True when the size changed.
bool FollowPageSize(sdl::Window& window) {
  const int width = EM_ASM_INT({ return window.innerWidth; });
  const int height = EM_ASM_INT({ return window.innerHeight; });
  int w = 0, h = 0;
  SDL_GetWindowSize(window.window(), &w, &h);
  if (width <= 0 || height <= 0 || (width == w && height == h)) return false;
  SDL_SetWindowSize(window.window(), width, height);
  return true;
}

// --- The idle page: the main loop stops while nothing is due ---

void WakeUp();

// Stops the main loop for `seconds` at most; input, posted work or a shown page wakes it sooner.
void Sleep(Page& page, float seconds) {
  page.sleeping = true;
  emscripten_pause_main_loop();
  // Infinite when nothing at all is due: clamped before it becomes an integer.
  const int millis = static_cast<int>(std::min(static_cast<float>(kIdleWakeMs), seconds * 1000.0f + 1.0f));
  EM_ASM({
    clearTimeout(Module.tessaplotWakeTimer);
    Module.tessaplotWakeTimer = setTimeout(function() { Module._tessaplot_wake(); }, $0);
  }, millis);
}

// Runs the main loop again from the next animation frame.
void WakeUp() {
  if (!g_page || !g_page->sleeping || g_page->handedOver || !g_page->app || g_page->app->inBackground()) return;
  g_page->sleeping = false;
  EM_ASM({ clearTimeout(Module.tessaplotWakeTimer); });
  emscripten_resume_main_loop();
}

// The game runs while the page is shown and the phone is upright; otherwise it is paused as an app
// sent to the background is (no frames, sound paused), and resumes where it was.
void UpdatePause(Page& page) {
  page.app->SetInBackground(page.hidden || page.rotateCard);
  page.lastFrameMillis = 0.0;
}

// The canvas takes the page's shape.
void FitCanvasToPage(Page& page) {
  const Vec2 size = page.window.PointSize();
  page.app->scene().FitCanvasToScreen(size.x, size.y);
}

void RunPageFrame() {
  Page& page = *g_page;
  const double began = emscripten_get_now();
  if (FollowPageSize(page.window)) page.watch.ForceDraw();
  FitCanvasToPage(page);
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_WINDOWEVENT) page.watch.ForceDraw();
    page.translator.Translate(event, page.window.PointLetterbox(page.app->scene().canvasSize()), page.window.PointSize());
  }
  const double now = emscripten_get_now();
  const double seconds = page.lastFrameMillis > 0 ? (now - page.lastFrameMillis) / 1000.0 : 1.0 / 60.0;
  page.lastFrameMillis = now;
  HouseAdsSdk::PumpAll();
  if (!page.app->inBackground()) {
    bool drawn = false;
    page.app->RunFrame(static_cast<float>(std::min(seconds, kMaxFrameSeconds)), [&] {
      drawn = page.watch.ShouldDraw(page.app->scene().root());
      if (drawn) page.renderer->DrawFrame(page.app->scene().root());
    });
    if (drawn) SDL_RenderPresent(page.window.renderer());
    if (!page.drewFirstFrame && drawn) {
      page.drewFirstFrame = true;
      EM_ASM({ window.tessaplot && window.tessaplot.drewFirstFrame && window.tessaplot.drewFirstFrame(); });
    }
  }
  web::Persistence::FlushIfChanged();
  // A test that measures frames hands the page an array for the work time of each one.
  EM_ASM({ const t = window.tessaplot; if (t && Array.isArray(t.frameTimes)) t.frameTimes.push($0); },
         emscripten_get_now() - began);
  if (page.app->inBackground()) {
    page.sleeping = true;  // until the page is shown again
    emscripten_pause_main_loop();
  } else if (const float sleep = page.watch.SleepSeconds(); sleep > 0.0f) {
    Sleep(page, sleep);
  }
}

Options PageOptions() {
  Options options;
  options.dataDir = kDataDir;
  options.assets = kAssetsDir;
  return options;
}

// A link "…/index.html#p=CODE" opens the shared puzzle once pack selection shows.
void OpenSharedLink(GameApp& app) {
  const std::string code = emscripten_run_script_string("(location.hash.match(/^#p=([A-Za-z0-9_-]+)$/) || ['', ''])[1]");
  if (!code.empty()) app.scene().root().AddChild("SharedCode").Add<SharedCodeOpener>().code = code;
}

void StartGame() {
  if (const sdl::Fonts& fonts = sdl::Fonts::Shared(); !fonts.ok()) {
    std::cerr << "tessaplot: cannot start: " << fonts.error() << "\n";
    return;
  }
  g_page = new Page{.options = PageOptions()};
  Page& page = *g_page;
  if (!page.window.ok()) {
    std::cerr << "tessaplot: " << page.window.error() << "\n";
    return;
  }
  FollowPageSize(page.window);
  // The real UTC, not the harness's virtual one; the record keeps only the device's trace.
  Clock::SetUtcSource({});
  page.app = std::make_unique<GameApp>(page.options);
  FitCanvasToPage(page);
  Audio::SetDevice(&page.audio);
  System::SetService(&page.system);
  Haptics::SetService(&page.haptics);
  page.app->Start();
  OpenSharedLink(*page.app);
  page.renderer = std::make_unique<sdl::SceneRenderer>(page.window.renderer(), sdl::Fonts::Shared());
  page.runner = std::make_unique<ScriptRunner>(*page.app, page.record);
  MainThread::SetWakeUp(&WakeUp);  // an answer or a finished fetch
  Log::Info("Tessaplot runs in the browser");
  emscripten_set_main_loop(RunPageFrame, 0, false);
}

}  // namespace

}  // namespace tp

extern "C" {

// The snapshot as the harness's `dump` writes it (JSON text, valid until the next call).
EMSCRIPTEN_KEEPALIVE const char* tessaplot_snapshot() {
  static std::string text;
  if (!tp::g_page || !tp::g_page->runner) return "null";
  nlohmann::json snapshot = tp::g_page->runner->Snapshot();
  snapshot["rotate"] = tp::g_page->rotateCard;
  text = snapshot.dump();
  return text.c_str();
}

// Runs harness lines; the exit status a script with these lines would have (0: all ran).
EMSCRIPTEN_KEEPALIVE int tessaplot_command(const char* line) {
  if (!tp::g_page || !tp::g_page->runner) return 2;
  std::string error;
  const auto commands = tp::ParseScript(line, "command", error);
  if (!commands) {
    std::cerr << "tessaplot: " << error << "\n";
    return 2;
  }
  for (const auto& c : *commands)
    if (c.name == "settle") {
      // The page's background work (fetches, storage) ends only between animation frames, which
      // cannot come while a command runs: a test waits for it in real time instead.
      std::cerr << "tessaplot: command: settle cannot run inside the page; wait between commands\n";
      return 2;
    }
  const int status = tp::g_page->runner->Run(*commands, "command");
  tp::web::Persistence::FlushIfChanged();
  tp::WakeUp();  // to show what the lines changed
  return status;
}

// The page was hidden (1) or shown again (0): the game pauses as an app sent to the background
// does, and its data is written out before the tab may be closed.
EMSCRIPTEN_KEEPALIVE void tessaplot_page_hidden(int hidden) {
  if (!tp::g_page || !tp::g_page->app || tp::g_page->handedOver) return;
  tp::g_page->hidden = hidden != 0;
  tp::UpdatePause(*tp::g_page);
  if (hidden) {
    tp::web::Persistence::Flush();
  } else {
    tp::g_page->watch.ForceDraw();
    tp::WakeUp();
  }
}

// The page shows (1) or takes away (0) its turn-upright card: a touch screen wider than tall.
EMSCRIPTEN_KEEPALIVE void tessaplot_rotate_card(int shown) {
  if (!tp::g_page || !tp::g_page->app) return;
  if (tp::g_page->handedOver) return;
  tp::g_page->rotateCard = shown != 0;
  tp::UpdatePause(*tp::g_page);
  if (!shown) {
    tp::g_page->watch.ForceDraw();
    tp::WakeUp();
  }
}

// The browser's safe area (env(safe-area-inset-*)), in CSS pixels: what a cut-out or a home
// indicator covers. The game takes it in design units, as the canvas sits on the page.
EMSCRIPTEN_KEEPALIVE void tessaplot_safe_area(double top, double bottom, double left, double right) {
  if (!tp::g_page || !tp::g_page->app) return;
  const tp::sdl::Letterbox box = tp::g_page->window.PointLetterbox(tp::g_page->app->scene().canvasSize());
  // Only what reaches into the canvas counts; the bars beyond it are no one's to tap.
  const auto inset = [&box](double px, float bar) {
    return std::max(0.0f, (static_cast<float>(px) - bar) / box.scale);
  };
  const float barY = box.origin.y, barX = box.origin.x;
  tp::g_page->app->SetSafeArea({.top = inset(top, barY), .bottom = inset(bottom, barY),
                                .left = inset(left, barX), .right = inset(right, barX)});
}

// The browser's back action.
EMSCRIPTEN_KEEPALIVE void tessaplot_back() {
  tp::Input::PressKey(tp::Key::Back);
  tp::WakeUp();
}

// The player touched, moved or typed: the stopped loop runs again to answer.
EMSCRIPTEN_KEEPALIVE void tessaplot_wake() { tp::WakeUp(); }

// Another tab of this browser took the game over: this one stops for good, writing nothing more.
EMSCRIPTEN_KEEPALIVE void tessaplot_hand_over() {
  tp::web::Persistence::StopWriting();
  if (!tp::g_page || !tp::g_page->app) return;
  tp::g_page->handedOver = true;
  tp::g_page->app->SetInBackground(true);  // its sound stops
  if (!tp::g_page->sleeping) emscripten_pause_main_loop();
  tp::g_page->sleeping = true;
  EM_ASM({ clearTimeout(Module.tessaplotWakeTimer); });
}

}  // extern "C"

int main() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "tessaplot: cannot start the display: " << SDL_GetError() << "\n";
    return 1;
  }
  tp::web::Persistence::Load(tp::kDataDir, {tp::kPrefsFile}, tp::StartGame);
  return 0;
}
