/*
 * Refuses text that nests too deeply before the parser sees it. One pass over the characters
 * measures the depth, and a refusal comes back as the same discarded value as a syntax error.
 */
#include "platform/outside_json.h"

#include <algorithm>

#include "platform/log.h"

namespace tp {

int JsonNestingDepth(std::string_view text) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    // Brackets inside a string are skipped, so {"a":"[["} measures 1.
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      // Stray closers stop at zero: "]][" measures 1, where a negative depth would hide the later
      // bracket.
      depth = std::max(depth - 1, 0);
    }
  }
  return deepest;
}

nlohmann::json ParseOutsideJson(std::string_view text, std::string_view what) {
  if (JsonNestingDepth(text) > kMaxOutsideJsonDepth) {
    Log::Warning(std::string(what) + " nests deeper than " + std::to_string(kMaxOutsideJsonDepth) +
                 " levels; it is ignored");
    return nlohmann::json(nlohmann::json::value_t::discarded);
  }
  return nlohmann::json::parse(text, nullptr, false);
}

}  // namespace tp
