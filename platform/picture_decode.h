#pragma once
// Pictures made from bytes in memory: an encoded file from the network (PNG or JPEG only, within
// kMaxDownloadedPictureSide a side), and raw RGBA rows such as a decoded video frame.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/resources.h"

namespace tp {

// The largest side of a downloaded picture: larger than any promotion shows on a phone.
inline constexpr int kMaxDownloadedPictureSide = 2048;

// Nothing, with the reason in `error`, when the bytes are no PNG or JPEG, declare a size past
// kMaxDownloadedPictureSide, or cannot be decoded. The size is checked before anything is decoded.
std::optional<Picture> DecodePicture(std::string_view bytes, const std::string& name, std::string& error);

// Rows top first, 4 bytes a pixel (R, G, B, A), `pitch` bytes from one row to the next.
Picture PictureFromRgba(const uint8_t* rgba, int width, int height, int pitch, std::string name);

}  // namespace tp
