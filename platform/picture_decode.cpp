/*
 * Turns encoded bytes or raw RGBA rows into a Picture. An encoded file passes the format and size
 * checks on its header first, then is decoded to a surface whose rows go through the same flipping
 * copy that raw rows use.
 */
#include "platform/picture_decode.h"

#include "platform/picture_header.h"
#include "platform/rgba_surface.h"

namespace tp {

std::optional<Picture> DecodePicture(std::string_view bytes, const std::string& name, std::string& error) {
  if (bytes.empty()) {
    error = "no bytes";
    return std::nullopt;
  }
  const PictureHeader header = ReadPictureHeader(bytes);
  if (header.format == PictureFormat::Unknown) {
    error = "neither a PNG nor a JPEG picture";
    return std::nullopt;
  }
  if (!FitsWithin(header, kMaxDownloadedPictureSide, kMaxDownloadedPictureSide)) {
    error = "it declares " + std::to_string(header.width) + " x " + std::to_string(header.height) +
            " pixels, more than " + std::to_string(kMaxDownloadedPictureSide) + " a side";
    return std::nullopt;
  }
  const SurfacePtr rgba = DecodeRgbaSurface(bytes, header.format, error);
  if (!rgba) return std::nullopt;
  // The pixels are copied into the picture, so the surface may be released on return.
  return PictureFromRgba(static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch, name);
}

// Pictures keep their bottom row first.
Picture PictureFromRgba(const uint8_t* rgba, int width, int height, int pitch, std::string name) {
  Picture picture;
  picture.name = std::move(name);
  picture.width = width;
  picture.height = height;
  picture.pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
  // Starts at the last source row: with a height of 3 the rows are appended in the order 2, 1, 0.
  for (int row = height - 1; row >= 0; --row) {
    // Rows are found by pitch, not width * 4, because a row may end in padding bytes.
    const uint8_t* p = rgba + static_cast<ptrdiff_t>(row) * pitch;
    for (int x = 0; x < width; ++x, p += 4) picture.pixels.push_back(Color::FromBytes(p[0], p[1], p[2], p[3]));
  }
  return picture;
}

}  // namespace tp
