#include "platform/log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>
#include <utility>

namespace tp {

namespace {
constexpr std::uintmax_t kLogRotateBytes = 1024 * 1024;
}  // namespace
namespace {

// Everything the log owns. Ad and platform callback threads may log, so one mutex guards it all.
struct LogState {
  std::mutex mutex;
  std::ofstream file;
  bool echo = true;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "INFO";
    case LogLevel::Warning: return "WARNING";
    case LogLevel::Error: return "ERROR";
  }
  return "?";
}

// Wall-clock UTC with milliseconds, e.g. 2024-05-01T09:30:12.345Z. The log is for people reading
// it later, so it uses the real clock even when the game runs on a virtual one.
std::string TimestampNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  const size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
  return text;
}

std::string FormatLine(LogLevel level, std::string_view text) {
  std::string line = TimestampNow();
  line += " [";
  line += LevelName(level);
  line += "] ";
  line += text;
  line += '\n';
  return line;
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  const std::string line = FormatLine(level, text);

  std::lock_guard lock(state.mutex);
  if (state.echo) {
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  if (state.file.is_open()) {
    state.file << line;
    state.file.flush();  // a crash right after must not lose the line that explains it
  }
  if (level == LogLevel::Warning) {
    state.warnings.emplace_back(text);
  } else if (level == LogLevel::Error) {
    state.errors.emplace_back(text);
  }
}

void Log::OpenFile(const std::filesystem::path& file) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.file.close();
  state.file.clear();
  if (file.empty()) {
    return;
  }
  std::error_code ignored;
  if (file.has_parent_path()) {
    std::filesystem::create_directories(file.parent_path(), ignored);
  }
  // A phone keeps the game for years: start a new log once the old one is large, keeping one
  // previous file.
  if (std::filesystem::file_size(file, ignored) > kLogRotateBytes && !ignored) {
    std::filesystem::path previous = file;
    previous += ".1";
    std::filesystem::rename(file, previous, ignored);
  }
  state.file.open(file, std::ios::out | std::ios::app);
  if (!state.file.is_open() && state.echo) {
    const std::string line = FormatLine(LogLevel::Warning, "cannot open log file " + file.string());
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
}

void Log::SetEcho(bool echo) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.echo = echo;
}

std::vector<std::string> Log::TakeWarnings() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  return std::exchange(state.warnings, {});
}

std::vector<std::string> Log::TakeErrors() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  return std::exchange(state.errors, {});
}

}  // namespace tp
