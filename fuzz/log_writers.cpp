// The log and the analytics file, fed any text: outside text cut for the log, event names and
// parameters of any bytes. Every analytics line written must read back as JSON.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/analytics_file.h"
#include "platform/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tp::Log::SetEcho(false);
  static const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tessaplot-fuzz-logs-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The input's three parts: event name, parameter name, parameter text.
  const size_t first = text.find('\0');
  const std::string_view name = text.substr(0, first);
  const std::string_view rest = first == std::string_view::npos ? std::string_view() : text.substr(first + 1);
  const size_t second = rest.find('\0');
  const std::string_view parameter = rest.substr(0, second);
  const std::string_view value = second == std::string_view::npos ? std::string_view() : rest.substr(second + 1);

  tp::Log::OpenFile(dir / "tessaplot.log");
  tp::Log::Info(text);
  tp::Log::Warning(tp::Log::Excerpt(text));
  if (tp::Log::Excerpt(text).size() > tp::Log::kExcerptCharacters * 4 + 32) std::abort();
  tp::Log::OpenFile({});
  {
    tp::FileAnalytics analytics({dir / "analytics.jsonl"});
    analytics.LogEvent(std::string(name), {{std::string(parameter), std::string(value)},
                                           {"count", static_cast<int64_t>(size)},
                                           {"share", static_cast<double>(size) / 3.0}});
  }
  std::ifstream lines(dir / "analytics.jsonl");
  for (std::string line; std::getline(lines, line);) {
    if (!nlohmann::json::accept(line)) std::abort();
  }
  tp::Log::TakeWarnings();
  tp::Log::TakeErrors();
  return 0;
}
