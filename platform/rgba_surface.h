#pragma once
// An encoded PNG or JPEG in memory decoded to RGBA rows, for the readers that each check the
// picture's header (kind and size) first in their own way.

#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/picture_header.h"

namespace tp {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The decoded picture, 4 bytes a pixel (R, G, B, A), locked for reading (unlocked when freed);
// nothing, with the decoder's reason in `error`, when the bytes cannot be decoded as `format`.
SurfacePtr DecodeRgbaSurface(std::string_view bytes, PictureFormat format, std::string& error);

}  // namespace tp
