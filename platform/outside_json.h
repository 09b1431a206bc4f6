#pragma once
// JSON that comes from outside the game (remote settings, store answers, saved records, the pack
// manifest). Writing such a value back out recurses once per level of nesting, so a file nested a
// few hundred thousand levels deep would end the game on the stack: anything deeper than any real
// answer is refused before it is parsed.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tp {

// No settings file, answer or record the game reads nests anywhere near this deep.
inline constexpr int kMaxOutsideJsonDepth = 64;

// The parsed value; a discarded value (is_discarded()) when the text is not JSON or nests deeper
// than kMaxOutsideJsonDepth, the latter with a warning naming `what`.
nlohmann::json ParseOutsideJson(std::string_view text, std::string_view what);

// How deeply arrays and objects nest in the text, counted outside strings, without parsing it.
int JsonNestingDepth(std::string_view text);

}  // namespace tp
