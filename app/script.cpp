/*
 * Turns the text of a harness script into a checked list of commands. A line loses its comment and
 * outer blanks, splits into a name, the raw remainder and blank-separated words, then has to pass
 * the arity table and the checks of its own command. The first bad line ends the parse with a
 * message naming file and line, so the caller gets the whole list or nothing. The runner leans on
 * these checks: it indexes and converts words without testing them again.
 */
#include "app/script.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <sstream>

#include "app/harness_ads.h"

namespace tp {

namespace {

// How many words each command takes (-1: the rest of the line, checked by the command).
const std::map<std::string, int> kArity = {
    {"wait", 1},  {"frames", 1},     {"tap", 2},        {"down", 2},       {"move", 2},
    {"up", 2},    {"tapcell", 2},    {"dragcells", 4},  {"press", -1},      {"key", 1},
    {"background", 0}, {"foreground", 0}, {"setpref", -1}, {"dump", -1},    {"screenshot", -1},
    {"expect", -1}, {"quit", 0},     {"puzzle", -1},    {"level", 2},      {"utc", 1},        {"settle", -1},    {"network", 1},
    {"ads", 1},   {"code", -1},      {"import", -1},    {"pinch", 3},      {"pan", 2},
};

// A # between double quotes stays: setpref name "a#1" # note keeps everything up to the second #.
// Quotes have no escape, so each one flips the state, and after an unclosed one a # no longer
// starts a comment.
std::string StripComment(const std::string& line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == '#' && !quoted) return line.substr(0, i);
  }
  return line;
}

// The carriage return counts as a blank because std::getline drops only the newline, so scripts
// with CRLF line ends parse the same.
std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  const size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

bool IsNumber(const std::string& word) {
#ifdef __EMSCRIPTEN__
  // The browser toolchain's standard library has no from_chars for floating-point numbers.
  char* end = nullptr;
  std::strtof(word.c_str(), &end);
  // strtof skips leading white space and consumes nothing of an empty word, so both cases are
  // refused by hand, as from_chars refuses them.
  return !word.empty() && !std::isspace(static_cast<unsigned char>(word[0])) && end == word.c_str() + word.size();
#else
  float value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  return ec == std::errc() && end == word.data() + word.size();
#endif
}

// Checks the words of commands whose words are numbers or known names.
std::string CheckArguments(const ScriptCommand& c) {
  static const std::map<std::string, int> numeric = {{"wait", 1}, {"frames", 1}, {"tap", 2}, {"down", 2},
                                                     {"move", 2}, {"up", 2},     {"tapcell", 2}, {"dragcells", 4},
                                                     {"pinch", 3}, {"pan", 2}};
  if (auto it = numeric.find(c.name); it != numeric.end())
    for (const auto& a : c.args)
      if (!IsNumber(a)) return "'" + a + "' is not a number";
  // Indexing args is allowed here because ParseScript has already matched the word count of
  // fixed-arity commands; press and settle, marked -1, test theirs first.
  if (c.name == "key" && c.args[0] != "BACK" && c.args[0] != "F" && c.args[0] != "S" && c.args[0] != "A")
    return "unknown key '" + c.args[0] + "' (BACK, F, S or A)";
  if (c.name == "level") {
    int index = 0;
    const std::string& word = c.args[1];
    // Parsed as an int, so 3.5 stops at the dot and is refused, while -1 passes and is left to
    // StartLevel.
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), index);
    if (ec != std::errc() || end != word.data() + word.size()) return "level needs PACKID INDEX, not '" + word + "'";
  }
  if (c.name == "press") {
    if (c.args.empty() || c.args.size() > 2) return "press needs Class.Handler [N]";
    if (c.args[0].find('.') == std::string::npos) return "press needs Class.Handler, not '" + c.args[0] + "'";
    int n = 0;
    if (c.args.size() == 2) {
      auto [end, ec] = std::from_chars(c.args[1].data(), c.args[1].data() + c.args[1].size(), n);
      if (ec != std::errc() || end != c.args[1].data() + c.args[1].size() || n < 0)
        return "press N must be 0 or more, not '" + c.args[1] + "'";
    }
  }
  // The order of the tests matters: std::stof throws on a word that is no number, so IsNumber has
  // to come first.
  if (c.name == "settle" && (c.args.size() > 1 || (c.args.size() == 1 && (!IsNumber(c.args[0]) || std::stof(c.args[0]) <= 0))))
    return "settle takes at most one number of seconds, more than 0";
  if (c.name == "ads" && !IsHouseAdsAction(c.args[0]))
    return "ads needs load, unload, watch, close, fail, click or late-reward, not '" + c.args[0] + "'";
  if (c.name == "network" && c.args[0] != "on" && c.args[0] != "off") return "network needs on or off, not '" + c.args[0] + "'";
  if (c.name == "utc" && !ParseUtc(c.args[0]))
    return "utc needs YYYY-MM-DDTHH:MM:SSZ from year " + std::to_string(kFirstUtcYear) + " to " +
           std::to_string(kLastUtcYear) + ", not '" + c.args[0] + "'";
  if (c.name == "setpref") {
    // Split from rest and not from args, so a quoted value may hold blanks: name "two words" gives
    // the key name and the value "two words", quotes included.
    const auto space = c.rest.find_first_of(" \t");
    if (c.rest.empty() || space == std::string::npos) return "setpref needs KEY VALUE";
    const std::string value = Trim(c.rest.substr(space));
    // Needs two characters, so a lone quote is not taken for both ends; Execute later cuts one
    // character off each side.
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    long long n = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (!quoted && (ec != std::errc() || end != value.data() + value.size()))
      return "setpref value must be an integer or a \"quoted\" string";
  }
  if ((c.name == "dump" || c.name == "screenshot" || c.name == "puzzle" || c.name == "import") && ScriptPath(c).empty())
    return c.name + " needs a FILE";
  if (c.name == "expect") {
    const auto space = c.rest.find_first_of(" \t");
    if (c.rest.empty() || space == std::string::npos) return "expect needs FIELD VALUE";
  }
  return "";
}

}  // namespace

std::optional<UtcTimePoint> ParseUtc(const std::string& text) {
  // The tm only holds the scanned numbers: tm_year is the full year and tm_mon counts from 1,
  // unlike the C library's convention, so it must not go to mktime as it is.
  std::tm moment{};
  char zone = 0;
  int consumed = 0;
  // The scan must fill seven fields, %n not being counted, and stop at character 20, so trailing
  // text is refused.
  if (text.size() != 20 ||
      std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%n", &moment.tm_year, &moment.tm_mon, &moment.tm_mday,
                  &moment.tm_hour, &moment.tm_min, &moment.tm_sec, &zone, &consumed) != 7 ||
      zone != 'Z' || consumed != 20)
    return std::nullopt;
  const int year = moment.tm_year, month = moment.tm_mon, day = moment.tm_mday;
  // The clock counts nanoseconds since 1970 in 64 bits, which end in April 2262.
  if (year < kFirstUtcYear || year > kLastUtcYear) return std::nullopt;
  // A leap second is let through and rolls over: 23:59:60 becomes 00:00:00 of the next day.
  if (month < 1 || month > 12 || day < 1 || day > 31 || moment.tm_hour > 23 || moment.tm_min > 59 || moment.tm_sec > 60)
    return std::nullopt;
  using namespace std::chrono;
  const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                            std::chrono::day(static_cast<unsigned>(day))};
  // Days up to 31 got past the range test; this refuses the ones the month lacks, such as 30
  // February.
  if (!date.ok()) return std::nullopt;
  return sys_days(date) + hours(moment.tm_hour) + minutes(moment.tm_min) + seconds(moment.tm_sec);
}

std::string ScriptPath(const ScriptCommand& command) {
  const std::string& rest = command.rest;
  if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') return rest.substr(1, rest.size() - 2);
  return rest;
}

std::optional<std::vector<ScriptCommand>> ParseScript(const std::string& text, const std::string& fileName,
                                                      std::string& error) {
  std::vector<ScriptCommand> commands;
  std::istringstream in(text);
  std::string raw;
  int lineNumber = 0;
  while (std::getline(in, raw)) {
    ++lineNumber;
    const std::string line = Trim(StripComment(raw));
    if (line.empty()) continue;
    ScriptCommand c;
    c.line = lineNumber;
    const auto space = line.find_first_of(" \t");
    c.name = line.substr(0, space);
    c.rest = space == std::string::npos ? "" : Trim(line.substr(space));
    std::istringstream words(c.rest);
    // Words split at blanks even inside quotes, so commands whose value may hold blanks read rest
    // instead.
    for (std::string w; words >> w;) c.args.push_back(w);

    const auto arity = kArity.find(c.name);
    std::string problem;
    if (arity == kArity.end())
      problem = "unknown command '" + c.name + "'";
    else if (arity->second >= 0 && static_cast<int>(c.args.size()) != arity->second)
      problem = c.name + " takes " + std::to_string(arity->second) + " argument(s), got " +
                std::to_string(c.args.size());
    else
      problem = CheckArguments(c);
    if (!problem.empty()) {
      error = fileName + ":" + std::to_string(lineNumber) + ": " + problem + ": " + Trim(raw);
      return std::nullopt;
    }
    commands.push_back(std::move(c));
  }
  return commands;
}

}  // namespace tp
