#include "app/game_app.h"

#include <filesystem>
#include <system_error>

#include "app/main_scene.h"
#include "platform/clock.h"
#include "platform/frame.h"
#include "platform/http.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/resources.h"
#include "platform/sdl/fonts.h"
#include "presentation/ui_shifter.h"

namespace tp {

GameApp::GameApp(const Options& options) : options_(options) {
  std::error_code ec;
  std::filesystem::create_directories(options_.dataDir, ec);
  if (ec) Log::Warning("Cannot create the data folder " + options_.dataDir.string() + ": " + ec.message());
  Log::OpenFile(options_.dataDir / "tessaplot.log");
  prefs_ = std::make_unique<PrefStore>(options_.dataDir);
  PrefStore::SetCurrent(prefs_.get());
  Resources::SetRoot(options_.assets);
  if (!std::filesystem::is_directory(options_.assets))
    Log::Error("The assets folder " + options_.assets.string() + " is missing");
  Random::Seed(options_.seed);
  Time::Reset();
  Input::Reset();
  Scene::SetCurrent(&scene_);
  scene_.FitCanvasToScreen(static_cast<float>(options_.screen.width), static_cast<float>(options_.screen.height));
  SetSafeArea({.top = options_.safeTop, .bottom = options_.safeBottom});
  sdl::MeasureDigitsWithSharedFonts();  // both backends draw text with the same fonts
}

GameApp::~GameApp() {
  Quit();
  // Nothing that answers later may reach the objects of this game.
  Http::CancelAll();
  MainThread::Discard();
  if (Scene::Current() == &scene_) Scene::SetCurrent(nullptr);
  PrefStore::SetCurrent(nullptr);
  Log::OpenFile({});
}

void GameApp::SetSafeArea(const SafeArea& area) {
  scene_.SetSafeArea(area);
  const float height = scene_.canvasSize().y;
  UIShifter::SetScreenArea({height, height - area.top - area.bottom});
}

void GameApp::Start() {
  BuildMainScene(scene_, options_);
  scene_.Start();
}

void GameApp::RunFrame(float realDelta, const std::function<void()>& draw) {
  Frame::Run(scene_, realDelta, draw);
}

void GameApp::SetInBackground(bool inBackground) {
  if (inBackground_ == inBackground) return;
  inBackground_ = inBackground;
  scene_.BroadcastApplicationPause(inBackground);
}

void GameApp::Quit() {
  if (quit_) return;
  quit_ = true;
  SetInBackground(true);
  scene_.BroadcastApplicationQuit();
}

}  // namespace tp
