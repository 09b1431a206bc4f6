#include "app/app.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "app/game_app.h"
#include "app/options.h"
#include "app/script_runner.h"
#include "platform/folder_lock.h"
#include "platform/headless/headless_backend.h"

namespace tp {

namespace {

// Why a script path names no script file, in a word the user recognises.
std::string NotAScript(const std::filesystem::path& script) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(script, ec);
  if (!std::filesystem::exists(status)) return "no such file";
  if (std::filesystem::is_directory(status)) return "a folder, not a file";
  return "not a regular file";
}

int RunHeadless(const Options& options) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(options.script, ec)) {
    std::cerr << "tessaplot: cannot read the script " << options.script.string() << " (" << NotAScript(options.script)
              << ")\n";
    return 2;
  }
  headless::Backend backend;
  GameApp app(options);
  app.Start();
  ScriptRunner runner(app, backend);
  return runner.RunFile(options.script);
}

}  // namespace

int RunDesktop(const Options& options);

int RunApp(int argc, char** argv) {
  std::string error;
  const auto options = ParseOptions(argc, argv, error);
  if (!options) {
    std::cerr << "tessaplot: " << error << "\n" << kUsage;
    return 2;
  }
  if (options->help) {
    std::cout << kUsage;
    return 0;
  }
  const FolderLock lock(options->dataDir);
  if (lock.outcome() == FolderLock::Outcome::TakenByAnother) {
    std::cerr << "tessaplot: the game is already running on the data folder " << options->dataDir.string()
              << "; close it first\n";
    return kAlreadyRunningStatus;
  }
  // Without the lock another game may be writing the same store: this one saves nothing.
  Options run = *options;
  if (lock.outcome() == FolderLock::Outcome::Unavailable) {
    run.storeLockProblem = "The lock file " + lock.file().string() + " cannot be used (" + lock.reason() +
                           "): another game may be playing on this folder, so progress is not saved this run";
  }
  return run.headless ? RunHeadless(run) : RunDesktop(run);
}

}  // namespace tp
