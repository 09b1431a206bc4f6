// The game in a web page: SDL's window is the page's canvas, drawn once per animation frame; the
// data folder lives in IndexedDB; the page's script reaches the harness through
// window.tessaplot (platform/web/shell.js), which calls the functions exported here.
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
#include "platform/haptics.h"
#include "platform/headless/headless_backend.h"
#include "platform/house_ads/house_ads_sdk.h"
#include "platform/input.h"
#include "platform/log.h"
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
  double lastFrameMillis = 0.0;
  bool drewFirstFrame = false;
};

Page* g_page = nullptr;

// The canvas covers the page: the window follows the page's size in CSS pixels, and SDL draws
// it at the device's pixel ratio.
void FollowPageSize(sdl::Window& window) {
  const int width = EM_ASM_INT({ return window.innerWidth; });
  const int height = EM_ASM_INT({ return window.innerHeight; });
  int w = 0, h = 0;
  SDL_GetWindowSize(window.window(), &w, &h);
  if (width > 0 && height > 0 && (width != w || height != h)) SDL_SetWindowSize(window.window(), width, height);
}

void RunPageFrame() {
  Page& page = *g_page;
  const double began = emscripten_get_now();
  FollowPageSize(page.window);
  SDL_Event event;
  while (SDL_PollEvent(&event))
    page.translator.Translate(event, page.window.PointLetterbox(), page.window.PointSize());
  const double now = emscripten_get_now();
  const double seconds = page.lastFrameMillis > 0 ? (now - page.lastFrameMillis) / 1000.0 : 1.0 / 60.0;
  page.lastFrameMillis = now;
  HouseAdsSdk::PumpAll();
  if (!page.app->inBackground()) {
    page.app->RunFrame(static_cast<float>(std::min(seconds, kMaxFrameSeconds)),
                       [&] { page.renderer->DrawFrame(page.app->scene().root()); });
    SDL_RenderPresent(page.window.renderer());
    if (!page.drewFirstFrame) {
      page.drewFirstFrame = true;
      EM_ASM({ window.tessaplot && window.tessaplot.drewFirstFrame && window.tessaplot.drewFirstFrame(); });
    }
  }
  web::Persistence::FlushIfChanged();
  // A test that measures frames hands the page an array for the work time of each one.
  EM_ASM({ const t = window.tessaplot; if (t && Array.isArray(t.frameTimes)) t.frameTimes.push($0); },
         emscripten_get_now() - began);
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
  Audio::SetDevice(&page.audio);
  System::SetService(&page.system);
  Haptics::SetService(&page.haptics);
  page.app->Start();
  OpenSharedLink(*page.app);
  page.renderer = std::make_unique<sdl::SceneRenderer>(page.window.renderer(), sdl::Fonts::Shared());
  page.runner = std::make_unique<ScriptRunner>(*page.app, page.record);
  Log::Info("Tessaplot runs in the browser");
  emscripten_set_main_loop(RunPageFrame, 0, false);
}

}  // namespace

}  // namespace tp

extern "C" {

// The snapshot as the harness's `dump` writes it (JSON text, valid until the next call).
EMSCRIPTEN_KEEPALIVE const char* tessaplot_snapshot() {
  static std::string text;
  text = tp::g_page && tp::g_page->runner ? tp::g_page->runner->Snapshot().dump() : "null";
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
  return status;
}

// The page was hidden (1) or shown again (0): the game pauses as an app sent to the background
// does, and its data is written out before the tab may be closed.
EMSCRIPTEN_KEEPALIVE void tessaplot_page_hidden(int hidden) {
  if (!tp::g_page || !tp::g_page->app) return;
  tp::g_page->app->SetInBackground(hidden != 0);
  tp::g_page->lastFrameMillis = 0.0;
  if (hidden) tp::web::Persistence::Flush();
}

// The browser's back action.
EMSCRIPTEN_KEEPALIVE void tessaplot_back() { tp::Input::PressKey(tp::Key::Back); }

}  // extern "C"

int main() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "tessaplot: cannot start the display: " << SDL_GetError() << "\n";
    return 1;
  }
  tp::web::Persistence::Load(tp::kDataDir, {tp::kPrefsFile}, tp::StartGame);
  return 0;
}
