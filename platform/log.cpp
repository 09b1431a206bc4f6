#include "platform/log.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <utility>

#include "platform/clock.h"
#include "platform/files.h"

namespace tp {

namespace {
constexpr std::uintmax_t kLogRotateBytes = 1024 * 1024;
}  // namespace
namespace {

// Everything the log owns. Ad and platform callback threads may log, so one mutex guards it all.
struct LogState {
  std::mutex mutex;
  std::ofstream file;
  std::filesystem::path path;
  std::uintmax_t bytes = 0;  // the file's size, as far as this log wrote it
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

std::string FormatLine(LogLevel level, std::string_view text) {
  std::string line = Clock::WallUtcText();
  line += " [";
  line += LevelName(level);
  line += "] ";
  line += text;
  line += '\n';
  return line;
}

}  // namespace

std::string Log::Excerpt(std::string_view outsideText) {
  // A UTF-8 character is a lead byte and at most three continuing ones. Continuing bytes beyond
  // that (text that is no UTF-8) count as characters of their own, so that an excerpt stays
  // short whatever the bytes are.
  constexpr int kMostContinuing = 3;
  size_t characters = 0;
  int continuing = 0;
  for (size_t i = 0; i < outsideText.size(); ++i) {
    const bool continues = (static_cast<unsigned char>(outsideText[i]) & 0xC0) == 0x80;
    if (continues && characters > 0 && continuing < kMostContinuing) {
      ++continuing;
      continue;
    }
    continuing = 0;
    if (characters++ == kExcerptCharacters) {
      return std::string(outsideText.substr(0, i)) + "… (" + std::to_string(outsideText.size()) + " bytes)";
    }
  }
  return std::string(outsideText);
}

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
    state.bytes += line.size();
    // A long session sets the file aside as well, not only the next start.
    if (state.bytes > kLogRotateBytes) {
      state.file.close();
      Files::SetAsideIfLarger(state.path, kLogRotateBytes);
      state.file.open(state.path, std::ios::out | std::ios::app);
      state.bytes = 0;
    }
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
  Files::SetAsideIfLarger(file, kLogRotateBytes);
  state.file.open(file, std::ios::out | std::ios::app);
  state.path = file;
  state.bytes = std::filesystem::file_size(file, ignored);
  if (ignored) state.bytes = 0;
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
