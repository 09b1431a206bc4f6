#pragma once
// Inline colour tags of texts: <color=#RRGGBBAA> or <color=#RRGGBB> … </color>, nested as a stack.
// Anything that is not such a tag — an unknown tag, a bad colour, a </color> with nothing open —
// stays in the text as it was written.

#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace tp {

// A stretch of text in one colour.
struct TextRun {
  std::string text;
  Color color;
  bool operator==(const TextRun&) const = default;
};

// Splits marked-up text into runs; text outside every tag gets `base`. Neighbouring runs of the
// same colour are merged and empty runs dropped. A tag left open colours the rest of the text.
std::vector<TextRun> ParseColorMarkup(std::string_view text, Color base);

}  // namespace tp
