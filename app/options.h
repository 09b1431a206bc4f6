#pragma once
// The command line of the game binary.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tp {

// A level named on the command line: pack id and level index (-1: the next playable one).
struct LevelArgument {
  std::string pack;
  int index = -1;
};

// A size in pixels (headless screen) or window points.
struct ScreenSize {
  int width = 0;
  int height = 0;
  bool operator==(const ScreenSize&) const = default;
};

struct Options {
  bool help = false;       // print the usage and stop
  bool headless = false;
  bool developer = false;  // the window reads the developer keys F, S, A
  std::filesystem::path script;
  std::filesystem::path dataDir;  // where prefs and the log live
  std::filesystem::path assets;   // the game's assets folder
  std::filesystem::path packs;    // a replacement pack catalogue (empty: the one in assets)
  uint32_t seed = 0;
  std::optional<LevelArgument> level;  // start this level after the splash
  std::string remoteConfig;            // a file or URL standing in for the remote settings
  std::optional<ScreenSize> window;  // the window's size; none: the largest portrait fit of the display
  bool fullscreen = false;           // the window starts full screen
  ScreenSize screen{1080, 1920};     // the headless screen, where screenshots are drawn
  // Headless: what a cut-out covers at the top and a home indicator at the bottom, design units.
  float safeTop = 0.0f;
  float safeBottom = 0.0f;
  // Overrides of entries of the settings file for this run, in command-line order.
  std::vector<std::pair<std::string, std::string>> settings;
};

// Parses the arguments; on a bad command line returns nothing and fills `error`.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);

// Where data lives without --data-dir: $XDG_DATA_HOME/tessaplot, else ~/.local/share/tessaplot.
std::filesystem::path DefaultDataDir();
// The assets installed beside the binary.
std::filesystem::path DefaultAssetsDir(const char* argv0);

extern const char* const kUsage;

}  // namespace tp
