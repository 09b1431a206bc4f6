#include "platform/picture_decode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <limits>
#include <memory>

#include "platform/picture_header.h"

namespace tp {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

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
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    error = "too many bytes";
    return std::nullopt;
  }
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SurfacePtr loaded;
  if (stream) loaded.reset(header.format == PictureFormat::Png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream));
  if (stream) SDL_RWclose(stream);
  if (!loaded) {
    error = IMG_GetError();
    return std::nullopt;
  }
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba || SDL_LockSurface(rgba.get()) != 0) {
    error = SDL_GetError();
    return std::nullopt;
  }
  Picture picture =
      PictureFromRgba(static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch, name);
  SDL_UnlockSurface(rgba.get());
  return picture;
}

// Pictures keep their bottom row first.
Picture PictureFromRgba(const uint8_t* rgba, int width, int height, int pitch, std::string name) {
  Picture picture;
  picture.name = std::move(name);
  picture.width = width;
  picture.height = height;
  picture.pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int row = height - 1; row >= 0; --row) {
    const uint8_t* p = rgba + static_cast<ptrdiff_t>(row) * pitch;
    for (int x = 0; x < width; ++x, p += 4) picture.pixels.push_back(Color::FromBytes(p[0], p[1], p[2], p[3]));
  }
  return picture;
}

}  // namespace tp
