// The shipped game running headless in a data folder of its own, for the benchmarks that time a
// screen of the real game: preferences set before it starts, frames of the virtual clock, and the
// wait for pack selection after the splash.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "app/game_app.h"
#include "app/options.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "screens/state_manager.h"

namespace bench {

class HeadlessGame {
 public:
  // Starts the game on the shipped assets with `prefs` stored first, and runs it up to pack
  // selection (the splash skipped by "firstSplash" 0).
  HeadlessGame(const std::string& folder, std::initializer_list<std::pair<const char*, int>> prefs)
      : dir_(std::filesystem::temp_directory_path() / folder) {
    tp::Log::SetEcho(false);
    std::filesystem::remove_all(dir_);
    tp::Options options;
    options.headless = true;
    options.dataDir = dir_;
    options.assets = std::filesystem::path(TESSAPLOT_SOURCE_DIR) / "assets";
    app_ = std::make_unique<tp::GameApp>(options);
    app_->prefs().SetInt("firstSplash", 0);
    for (const auto& [key, value] : prefs) app_->prefs().SetInt(key, value);
    app_->Start();
    for (int frame = 0; frame < 600 && !OnPackSelection(); ++frame) Frame();
  }
  ~HeadlessGame() {
    app_.reset();
    std::filesystem::remove_all(dir_);
  }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  void Frame() {
    backend_.AdvanceFrame();
    app_->RunFrame(tp::headless::kFrameStep);
  }
  bool OnPackSelection() const {
    return StateManager::instance() && StateManager::instance()->CurrentStateName() == "PACKSELECTION";
  }
  tp::GameApp& app() { return *app_; }

 private:
  std::filesystem::path dir_;
  tp::headless::Backend backend_;
  std::unique_ptr<tp::GameApp> app_;
};

}  // namespace bench
