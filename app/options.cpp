#include "app/options.h"

#include <charconv>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace tp {

const char* const kUsage =
    "usage: tessaplot [OPTION...]                         play in a window\n"
    "       tessaplot --headless --script FILE [OPTION...]  run a script with no window (tests, machines\n"
    "                                                     without a display)\n"
    "options:\n"
    "  --data-dir DIR            where the saved game and the log live (default:\n"
    "                            $XDG_DATA_HOME/tessaplot, else ~/.local/share/tessaplot)\n"
    "  --assets DIR              the game's assets folder\n"
    "  --packs DIR               replace the pack catalogue with DIR/packs.json and its folders\n"
    "  --seed N                  seed of the random source\n"
    "  --developer               turns the developer keys F, S, A on in the window (the headless\n"
    "                            harness always has them) and shows the debug label, the whole\n"
    "                            seconds since the timed event FreeCoin (window or headless)\n"
    "  --level PACKID:INDEX      start that level after the splash (-1: the next playable one)\n"
    "  --remote-config FILE|URL  read the remote settings from there\n"
    "  --setting KEY=VALUE       override one entry of assets/settings.json for this run (repeatable)\n"
    "  --window WxH              open the window at this size in points (by default the largest\n"
    "                            portrait 9:16 size that fits the display's usable area, centred)\n"
    "  --fullscreen              start full screen; F11 switches between full screen and the window\n"
    "  --screen WxH              headless: the screen's size in pixels (1080x1920 by default), where\n"
    "                            screenshots are drawn; the canvas takes its shape as in a window\n"
    "  --safe-area T,B           headless: a cut-out's inset at the top and a home indicator's at\n"
    "                            the bottom, in design units (0,0 by default)\n"
    "  --help                    print this text\n"
    "keys in the window: Escape is the back key; arrows move a cursor square, Space writes on it\n"
    "with the chosen pen, X crosses it, Shift+arrows carry the stroke on, Tab switches the pen,\n"
    "H toggles hint mode, Ctrl+Z undoes (classic mode), F11 switches full screen; Ctrl+wheel and\n"
    "+ / - zoom the board, the wheel scrolls it (Shift: sideways), 0 shows the whole board\n"
    "script commands, one a line (# starts a comment; points in design units of the 1080 x 1920\n"
    "canvas, origin top left, y down; squares as column and row from the top left):\n"
    "  wait S | frames N | tap X Y | down X Y | move X Y | up X Y | tapcell X Y\n"
    "  dragcells X1 Y1 X2 Y2 | press Class.Handler [N] | level PACKID INDEX | key BACK|F|S|A\n"
    "  background | foreground | setpref KEY VALUE | dump FILE | expect FIELD VALUE\n"
    "  screenshot FILE | puzzle FILE | utc YYYY-MM-DDTHH:MM:SSZ | quit\n"
    "  pinch X Y FACTOR | pan DX DY   two fingers zoom / move the board's view\n"
    "  network on|off   internet reachability for the requests started afterwards\n"
    "  ads load|unload|watch|close|fail|click|late-reward\n"
    "                   drive the house-ads network: a video ready or gone, the shown video\n"
    "                   watched to its end, closed early, failing, clicked, or rewarded after its\n"
    "                   close; returns once the network's thread has posted that action's events,\n"
    "                   which the game receives in the next frame, in order\n"
    "  settle [S]       run frames at real pace until no work runs off the main thread (HTTP,\n"
    "                   fetches, file writes, decoding, SDK threads) and nothing waits for it;\n"
    "                   fails (exit 1) after S real seconds (10 by default), naming what is busy\n"
    "a fresh data folder starts on the first-run panel (press SceneLoader.AcceptClicked) and the\n"
    "guided puzzle; setpref firstSplash 0 and setpref finishTut 1 skip both. The snapshot's\n"
    "\"buttons\" lists the handlers press can reach, with their centres\n";

namespace {

bool ParseInt(std::string_view text, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// PACKID:INDEX, split at the last colon so a pack id may hold one.
std::optional<LevelArgument> ParseLevel(std::string_view text, std::string& error) {
  const size_t colon = text.rfind(':');
  LevelArgument level;
  if (colon == std::string_view::npos || colon == 0 || !ParseInt(text.substr(colon + 1), level.index) ||
      level.index < -1) {
    error = "--level needs PACKID:INDEX (INDEX 0 or more, or -1), not " + std::string(text);
    return std::nullopt;
  }
  level.pack = std::string(text.substr(0, colon));
  return level;
}

// WxH, both whole numbers from 1 to 16384.
std::optional<ScreenSize> ParseSize(std::string_view option, std::string_view text, std::string& error) {
  constexpr int kLargest = 16384;
  const size_t x = text.find('x');
  ScreenSize size;
  if (x == std::string_view::npos || !ParseInt(text.substr(0, x), size.width) ||
      !ParseInt(text.substr(x + 1), size.height) || size.width < 1 || size.height < 1 || size.width > kLargest ||
      size.height > kLargest) {
    error = std::string(option) + " needs WIDTHxHEIGHT (1 to 16384 each), not " + std::string(text);
    return std::nullopt;
  }
  return size;
}

std::optional<std::pair<std::string, std::string>> ParseSetting(std::string_view text, std::string& error) {
  const size_t equals = text.find('=');
  if (equals == std::string_view::npos || equals == 0) {
    error = "--setting needs KEY=VALUE, not " + std::string(text);
    return std::nullopt;
  }
  return std::pair{std::string(text.substr(0, equals)), std::string(text.substr(equals + 1))};
}

// "T,B": the safe area's insets from the top and the bottom, in whole design units.
bool ParseSafeArea(std::string_view text, Options& options, std::string& error) {
  const size_t comma = text.find(',');
  int top = -1, bottom = -1;
  const bool ok = comma != std::string_view::npos && ParseInt(text.substr(0, comma), top) &&
                  ParseInt(text.substr(comma + 1), bottom) && top >= 0 && bottom >= 0 && top < 1000 && bottom < 1000;
  if (!ok) {
    error = "--safe-area needs T,B: the insets at the top and the bottom in design units, not " + std::string(text);
    return false;
  }
  options.safeTop = static_cast<float>(top);
  options.safeBottom = static_cast<float>(bottom);
  return true;
}

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options options;
  bool screenGiven = false;
  bool safeAreaGiven = false;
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
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      return options;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--developer") {
      options.developer = true;
    } else if (arg == "--script" || arg == "--data-dir" || arg == "--assets" || arg == "--packs" ||
               arg == "--remote-config") {
      const char* v = value();
      if (!v) return std::nullopt;
      if (arg == "--script") options.script = v;
      if (arg == "--data-dir") options.dataDir = v;
      if (arg == "--assets") options.assets = v;
      if (arg == "--packs") options.packs = v;
      if (arg == "--remote-config") options.remoteConfig = v;
    } else if (arg == "--level") {
      const char* v = value();
      if (!v) return std::nullopt;
      options.level = ParseLevel(v, error);
      if (!options.level) return std::nullopt;
    } else if (arg == "--fullscreen") {
      options.fullscreen = true;
    } else if (arg == "--window" || arg == "--screen") {
      const char* v = value();
      if (!v) return std::nullopt;
      auto size = ParseSize(arg, v, error);
      if (!size) return std::nullopt;
      if (arg == "--window") options.window = size;
      if (arg == "--screen") {
        options.screen = *size;
        screenGiven = true;
      }
    } else if (arg == "--safe-area") {
      const char* v = value();
      if (!v) return std::nullopt;
      if (!ParseSafeArea(v, options, error)) return std::nullopt;
      safeAreaGiven = true;
    } else if (arg == "--setting") {
      const char* v = value();
      if (!v) return std::nullopt;
      auto setting = ParseSetting(v, error);
      if (!setting) return std::nullopt;
      options.settings.push_back(std::move(*setting));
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
  if (options.headless && (options.window || options.fullscreen)) {
    error = "--window and --fullscreen are for the window; headless, --screen WxH sets the screen";
    return std::nullopt;
  }
  if (!options.headless && screenGiven) {
    error = "--screen runs only with --headless; the window takes --window WxH";
    return std::nullopt;
  }
  if (!options.headless && safeAreaGiven) {
    error = "--safe-area runs only with --headless";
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
