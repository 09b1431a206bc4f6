/*
 * Asks an installed function for the digit width and returns the caller's fallback when none is
 * set or the answer is not positive.
 */
#include "platform/text_metrics.h"

#include <utility>

namespace tp {

namespace {

TextMetrics::DigitWidthSource& Source() {
  static TextMetrics::DigitWidthSource source;
  return source;
}

}  // namespace

void TextMetrics::SetDigitWidthSource(DigitWidthSource source) { Source() = std::move(source); }

float TextMetrics::DigitWidth(FontFamily family, bool bold, float fallback) {
  if (!Source()) return fallback;
  const float width = Source()(family, bold);
  return width > 0.0f ? width : fallback;
}

}  // namespace tp
