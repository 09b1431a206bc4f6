#pragma once
// Breaking coloured text runs into lines: at every newline and, with a width limit, between
// words. A word wider than the whole limit is split between characters so nothing is cut off.
// Widths come from a measuring function, so the rules hold for any font.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_markup.h"
#include "platform/ui.h"

namespace tp::sdl {

// Width in pixels of a piece of UTF-8 text.
using MeasureText = std::function<int(std::string_view)>;

struct LinePiece {
  std::string text;
  Color color;
  int width = 0;
};

struct TextLine {
  std::vector<LinePiece> pieces;  // neighbouring pieces differ in colour
  int width = 0;
};

// maxWidth <= 0: no wrapping, lines end only at newlines. Spaces where a line wraps are dropped,
// as are spaces at the end of the text; an empty text gives one empty line.
std::vector<TextLine> BreakLines(const std::vector<TextRun>& runs, int maxWidth, const MeasureText& measure);

// The pieces' and lines' widths measured again, as drawn in another size of the same font.
void MeasureLines(std::vector<TextLine>& lines, const MeasureText& measure);

// Where lines sit across the width (0 left … 1 right) and the block sits in the height
// (0 bottom … 1 top) for an alignment.
float HorizontalAnchor(TextAlign align);
float VerticalAnchor(TextAlign align);

}  // namespace tp::sdl
