#pragma once
// The command line of the game binary.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tp {

struct Options {
  bool headless = false;
  std::filesystem::path script;
  std::filesystem::path dataDir;  // where prefs and the log live
  std::filesystem::path assets;   // the game's assets folder
  std::filesystem::path packs;    // a replacement pack catalogue (empty: the one in assets)
  uint32_t seed = 0;
};

// Parses the arguments; on a bad command line returns nothing and fills `error`.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);

// Where data lives without --data-dir: $XDG_DATA_HOME/tessaplot, else ~/.local/share/tessaplot.
std::filesystem::path DefaultDataDir();
// The assets installed beside the binary.
std::filesystem::path DefaultAssetsDir(const char* argv0);

extern const char* const kUsage;

}  // namespace tp
