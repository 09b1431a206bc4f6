#pragma once
// A picture file brought down to a small grid of lightness values: each cell the mean lightness
// of the pixels it covers, transparent pixels counting as white paper. Used to turn a photo or a
// drawing into squares.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tp {

// Lightness 0 (black) … 1 (white) per cell, rows from the top, `columns` × `rows` of them.
// Nothing, with the reason in `error`, when the bytes are no PNG or JPEG, declare more than
// `maxSide` pixels a side (checked before decoding) or cannot be decoded.
std::optional<std::vector<float>> DecodeLightnessGrid(std::string_view bytes, int columns, int rows, int maxSide,
                                                      std::string& error);

}  // namespace tp
