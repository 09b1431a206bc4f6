/*
 * Shrinks or stretches an encoded picture to a grid of lightness values. The header and the grid
 * size are checked first, then the file is decoded to RGBA and each cell averages its own block of
 * pixels, blended with white by their alpha.
 */
#include "platform/picture_lightness.h"

#include <algorithm>

#include "platform/picture_header.h"
#include "platform/rgba_surface.h"

namespace tp {

namespace {

// Perceived lightness of one pixel laid over white.
double Lightness(const uint8_t* p) {
  const double alpha = p[3] / 255.0;
  const double luma = (0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]) / 255.0;
  // The uncovered share counts as full white: a black pixel with alpha 51 gives 0 * 0.2 + 0.8 =
  // 0.8.
  return luma * alpha + (1.0 - alpha);
}

// Every cell takes the mean of the pixels whose centres fall in it (at least one pixel each,
// so that pictures smaller than the grid are stretched).
std::vector<float> AverageCells(const SDL_Surface& rgba, int columns, int rows) {
  std::vector<float> cells(static_cast<size_t>(columns) * static_cast<size_t>(rows));
  for (int row = 0; row < rows; ++row) {
    // Integer bounds make neighbouring bands meet: 10 pixel rows in 4 cells split at 0, 2, 5, 7
    // and 10.
    const int top = row * rgba.h / rows;
    // With 2 pixel rows and 4 cells the plain bounds would leave empty bands and a division by
    // zero; one row at least gives the cells pixel rows 0, 0, 1, 1.
    const int bottom = std::max(top + 1, (row + 1) * rgba.h / rows);
    for (int column = 0; column < columns; ++column) {
      const int left = column * rgba.w / columns;
      const int right = std::max(left + 1, (column + 1) * rgba.w / columns);
      double sum = 0;
      for (int y = top; y < bottom; ++y) {
        const auto* line = static_cast<const uint8_t*>(rgba.pixels) + static_cast<ptrdiff_t>(y) * rgba.pitch;
        for (int x = left; x < right; ++x) sum += Lightness(line + 4 * x);
      }
      cells[static_cast<size_t>(row * columns + column)] =
          static_cast<float>(sum / (static_cast<double>(bottom - top) * (right - left)));
    }
  }
  return cells;
}

}  // namespace

std::optional<std::vector<float>> DecodeLightnessGrid(std::string_view bytes, int columns, int rows, int maxSide,
                                                      std::string& error) {
  const PictureHeader header = ReadPictureHeader(bytes);
  if (header.format == PictureFormat::Unknown) {
    error = "neither a PNG nor a JPEG picture";
    return std::nullopt;
  }
  if (!FitsWithin(header, maxSide, maxSide)) {
    error = "larger than " + std::to_string(maxSide) + " pixels a side";
    return std::nullopt;
  }
  // AverageCells divides by both counts and sizes its vector from them, so neither may be below 1.
  if (columns < 1 || rows < 1) {
    error = "no squares to fill";
    return std::nullopt;
  }
  const SurfacePtr rgba = DecodeRgbaSurface(bytes, header.format, error);
  if (!rgba) {
    error = "cannot be decoded: " + error;
    return std::nullopt;
  }
  return AverageCells(*rgba, columns, rows);
}

}  // namespace tp
