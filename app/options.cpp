#include "app/options.h"

#include <charconv>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace tp {

const char* const kUsage =
    "usage: tessaplot                       play in a window\n"
    "       tessaplot --headless --script FILE [--data-dir DIR] [--assets DIR] [--packs DIR] [--seed N]\n";

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options options;
  options.assets = DefaultAssetsDir(argc > 0 ? argv[0] : "tessaplot");
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return nullptr;
      }
      return argv[++i];
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--script" || arg == "--data-dir" || arg == "--assets" || arg == "--packs") {
      const char* v = value();
      if (!v) return std::nullopt;
      if (arg == "--script") options.script = v;
      if (arg == "--data-dir") options.dataDir = v;
      if (arg == "--assets") options.assets = v;
      if (arg == "--packs") options.packs = v;
    } else if (arg == "--seed") {
      const char* v = value();
      if (!v) return std::nullopt;
      const std::string_view text = v;
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), options.seed);
      if (ec != std::errc() || end != text.data() + text.size()) {
        error = "--seed needs a whole number, not " + std::string(text);
        return std::nullopt;
      }
    } else {
      error = "unknown argument " + std::string(arg);
      return std::nullopt;
    }
  }
  if (options.headless && options.script.empty()) {
    error = "--headless needs --script FILE";
    return std::nullopt;
  }
  if (!options.headless && !options.script.empty()) {
    error = "--script runs only with --headless";
    return std::nullopt;
  }
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
  return options;
}

std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "tessaplot";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "tessaplot";
  return std::filesystem::current_path() / "tessaplot-data";
}

std::filesystem::path DefaultAssetsDir(const char* argv0) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0, ec);
  return exe.parent_path() / "assets";
}

}  // namespace tp
