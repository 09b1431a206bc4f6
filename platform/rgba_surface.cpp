/*
 * Decodes PNG or JPEG bytes held in memory through SDL_image, then converts the result to RGBA32
 * and locks it; each failure returns null with a reason in `error`.
 */
#include "platform/rgba_surface.h"

#include <SDL_image.h>

#include <limits>

namespace tp {

SurfacePtr DecodeRgbaSurface(std::string_view bytes, PictureFormat format, std::string& error) {
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    error = "too many bytes";
    return nullptr;
  }
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SurfacePtr loaded;
  if (stream) loaded.reset(format == PictureFormat::Png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream));
  // The loaders leave the stream open, so it is closed here even when decoding failed.
  if (stream) SDL_RWclose(stream);
  if (!loaded) {
    error = IMG_GetError();
    return nullptr;
  }
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba || SDL_LockSurface(rgba.get()) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  return rgba;
}

}  // namespace tp
