#pragma once
// The whole game in-process on the headless backend, with a fresh data folder per test (named
// by the process too, so that two checkouts running their tests at once keep apart).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/game_app.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "platform/headless/headless_backend.h"
#include "platform/tween_core.h"

namespace tp::testing {

class GameFixture : public ::testing::Test {
 protected:
  std::filesystem::path dataDir;
  std::unique_ptr<headless::Backend> backend;
  std::unique_ptr<GameApp> app;
  std::unique_ptr<ScriptRunner> runner;
  // A replacement pack catalogue for the next Launch (empty: the shipped one).
  std::filesystem::path packsDir;
  // The headless screen the next Launch lays the game out for, and its cut-out and home bar.
  ScreenSize screen{1080, 1920};
  float safeTop = 0.0f;
  float safeBottom = 0.0f;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dataDir = std::filesystem::temp_directory_path() /
              ("tessaplot-game-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
               std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
  }

  // Starts the game; `before` runs on the store first (as a script's first setpref lines would).
  // A game already running quits first, so a second Launch is the next start on the same data;
  // its pending tweens and delayed calls end with it, as they do when the program ends.
  void Launch(const std::function<void(PrefStore&)>& before = {}) {
    runner.reset();
    app.reset();
    Tweens::KillAll();
    Options options;
    options.headless = true;
    options.dataDir = dataDir;
    options.assets = std::filesystem::path(TESSAPLOT_SOURCE_DIR) / "assets";
    options.packs = packsDir;
    options.screen = screen;
    options.safeTop = safeTop;
    options.safeBottom = safeBottom;
    backend = std::make_unique<headless::Backend>();
    app = std::make_unique<GameApp>(options);
    if (before) before(app->prefs());
    app->Start();
    runner = std::make_unique<ScriptRunner>(*app, *backend);
  }

  void TearDown() override {
    runner.reset();
    app.reset();
    backend.reset();
    std::filesystem::remove_all(dataDir);
  }

  // Runs script lines; fails the test on an error.
  void Script(const std::string& text) {
    std::string error;
    auto commands = ParseScript(text, "test", error);
    ASSERT_TRUE(commands) << error;
    ASSERT_EQ(runner->Run(*commands, "test"), 0);
  }

  void Seconds(float seconds) { Script("wait " + std::to_string(seconds)); }
};

}  // namespace tp::testing
