#pragma once
// The game's diagnostics log: three levels, to stderr and to <data dir>/tessaplot.log.
// Never shown to the player. Warnings and errors are also kept for the script harness's snapshot.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tp {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Text that came from outside the game (an answer, a setting) as it may be logged: its first
  // kExcerptCharacters characters, and how long it was when it is longer. An answer of megabytes
  // must not fill the log.
  static constexpr size_t kExcerptCharacters = 200;
  static std::string Excerpt(std::string_view outsideText);

  // Also append every line to this file (created if missing). An empty path stops file output.
  static void OpenFile(const std::filesystem::path& file);
  // Turn the stderr copy off (tests and benchmarks that log a lot).
  static void SetEcho(bool echo);

  // Warnings and errors written since the previous call, oldest first; the lists are emptied.
  static std::vector<std::string> TakeWarnings();
  static std::vector<std::string> TakeErrors();
};

}  // namespace tp
