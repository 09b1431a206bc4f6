#pragma once
// How wide the game's typefaces draw, for the layout decisions the screens make before anything
// is drawn (how large clue numbers may be and still stand apart). The backend that draws the
// texts answers; without one the caller's own figure holds.

#include <functional>

#include "platform/ui.h"

namespace tp {

class TextMetrics {
 public:
  // The advance of a family's widest digit as a fraction of the font size; 0 for unknown.
  using DigitWidthSource = std::function<float(FontFamily family, bool bold)>;

  static void SetDigitWidthSource(DigitWidthSource source);
  // The source's answer, else `fallback`.
  static float DigitWidth(FontFamily family, bool bold, float fallback);
};

}  // namespace tp
