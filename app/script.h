#pragma once
// A harness script: one command a line, `#` starts a comment. Parsed whole before it runs, so a
// bad line fails the run before anything happens.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace tp {

struct ScriptCommand {
  int line = 0;
  std::string name;               // "wait", "tap", …
  std::vector<std::string> args;  // the words after the name (a "quoted" word keeps its quotes)
  std::string rest;               // the text after the name, as written
};

// The file named by a command that takes one (`dump`, `screenshot`, `puzzle`): the rest of the
// line, so names may hold spaces; surrounding quotes are dropped.
std::string ScriptPath(const ScriptCommand& command);

// The years a `utc` moment may name: the clock counts nanoseconds since 1970 in 64 bits, which run
// out in 2262, and it goes on advancing from the moment given.
inline constexpr int kFirstUtcYear = 1970;
inline constexpr int kLastUtcYear = 2261;

// A moment written YYYY-MM-DDTHH:MM:SSZ (UTC), as the `utc` command takes it; nothing outside
// the years above.

std::optional<UtcTimePoint> ParseUtc(const std::string& text);

// Parses a script text; on a bad line returns nothing and sets `error` to a message naming it.
std::optional<std::vector<ScriptCommand>> ParseScript(const std::string& text, const std::string& fileName,
                                                      std::string& error);

}  // namespace tp
