/*
 * Turns sprites and pictures into SDL textures and keeps them between frames. A sprite request
 * first settles the source size, then returns the PNG's one texture or an SVG raster for the drawn
 * size. A failed sprite load is remembered as a null texture or a zero size, so it is not retried
 * on each request. Textures get a serial number when made, which tells apart two that have had the
 * same address. EndFrame() advances the counter that lastUsed is stamped from and evicts SVG
 * rasters and pictures, while PNG textures stay until the destructor.
 */
#include "platform/sdl/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "platform/log.h"
#include "platform/sdl/draw_list.h"

namespace tp::sdl {

namespace {

// A raster size change by a size animation re-rasterises; keep an unused raster this long.
constexpr int64_t kKeepUnusedFrames = 120;
// Limits each side of an SVG raster, and so the memory one hugely enlarged icon can take.
constexpr int kMaxRasterSide = 4096;

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The caller owns the surface. The SDL_image call leaves the stream open, so it is closed here
// whether or not loading worked.
SDL_Surface* LoadSvgSurface(const std::string& file, int width, int height) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  return surface;
}

// Clamped before scaling, so 1.2 gives 255 instead of wrapping round; 0.5 becomes 127.5 and rounds
// to 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

bool IsSvgFile(const std::string& file) {
  if (file.size() < 4) return false;
  std::string ext = file.substr(file.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".svg";
}

// Must run while the renderer still exists, because destroying an SDL renderer frees its textures
// too.
TextureCache::~TextureCache() {
  for (auto& [k, e] : pngs_) SDL_DestroyTexture(e.texture);
  for (auto& [k, e] : svgs_) SDL_DestroyTexture(e.texture);
  for (auto& [k, e] : pictures_) SDL_DestroyTexture(e.texture);
}

// Takes over the surface and frees it on success and failure alike. A null surface means the load
// just before failed, so its error text is still current.
SDL_Texture* TextureCache::Upload(SDL_Surface* surface, const std::string& what) {
  if (!surface) {
    Log::Warning("Sprite " + what + " cannot be loaded: " + IMG_GetError());
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!texture) {
    Log::Warning("Sprite " + what + " cannot become a texture: " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  serials_[texture] = NextTextureSerial();
  return texture;
}

void TextureCache::Destroy(SDL_Texture* texture) {
  if (!texture) return;
  // SDL may reuse the address, and SerialOf() must not answer for a texture that is gone.
  serials_.erase(texture);
  SDL_DestroyTexture(texture);
}

uint64_t TextureCache::SerialOf(SDL_Texture* texture) const {
  const auto it = serials_.find(texture);
  return it == serials_.end() ? 0 : it->second;
}

Vec2 TextureCache::SvgNaturalSize(const std::string& file) {
  auto it = svgSizes_.find(file);
  if (it != svgSizes_.end()) return it->second;
  Vec2 size{0, 0};
  if (SurfacePtr natural{LoadSvgSurface(file, 0, 0)})
    size = {static_cast<float>(natural->w), static_cast<float>(natural->h)};
  else
    Log::Warning("Sprite " + file + " cannot be loaded: " + IMG_GetError());
  // A failure is stored too, as 0 × 0, so the file is read and warned about once.
  svgSizes_[file] = size;
  return size;
}

SDL_Texture* TextureCache::LoadSvg(const std::string& file, int width, int height) {
  auto [it, fresh] = svgs_.try_emplace({file, width, height});
  if (fresh) it->second.texture = Upload(LoadSvgSurface(file, width, height), file);
  // Stamped on hits as well as on creation; without this a raster in steady use would be evicted.
  it->second.lastUsed = frame_;
  return it->second.texture;
}

SDL_Texture* TextureCache::LoadPng(const std::string& file) {
  auto [it, fresh] = pngs_.try_emplace(file);
  if (fresh) it->second.texture = Upload(IMG_Load(file.c_str()), file);
  return it->second.texture;
}

Vec2 TextureCache::SourceSize(const Sprite& sprite) {
  const std::string file = sprite.file.string();
  if (file.empty()) return {0, 0};
  Vec2 fileSize{0, 0};
  if (IsSvgFile(file)) {
    fileSize = SvgNaturalSize(file);
  } else if (SDL_Texture* texture = LoadPng(file)) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    fileSize = {static_cast<float>(w), static_cast<float>(h)};
  }
  if (fileSize.x <= 0 || fileSize.y <= 0) return {0, 0};
  // The sprite's own size counts only when both sides are positive. The file is consulted first in
  // either case, because an unreadable one must give zero.
  return sprite.size.x > 0 && sprite.size.y > 0 ? sprite.size : fileSize;
}

TextureCache::SpriteTexture TextureCache::ForSprite(const Sprite& sprite, Vec2 drawnPixels) {
  const Vec2 source = SourceSize(sprite);
  if (source.x <= 0) return {};
  const std::string file = sprite.file.string();
  if (!IsSvgFile(file)) return {LoadPng(file), source};
  // Whole pixels form the cache key, so sizes that round alike share a raster: 23.6 and 24.2 both
  // give 24, and 0.3 is raised to 1.
  const int w = std::clamp(static_cast<int>(std::lround(drawnPixels.x)), 1, kMaxRasterSide);
  const int h = std::clamp(static_cast<int>(std::lround(drawnPixels.y)), 1, kMaxRasterSide);
  return {LoadSvg(file, w, h), source};
}

SDL_Texture* TextureCache::ForPicture(const std::shared_ptr<const Picture>& picture) {
  if (!picture || picture->width <= 0 || picture->height <= 0) return nullptr;
  auto& entry = pictures_[picture.get()];
  entry.lastUsed = frame_;
  // The map is keyed by address, which a new picture can take over after the old one dies. The
  // weak pointer shows whether the entry still belongs to this picture; if not, the texture is
  // replaced.
  if (entry.texture && entry.picture.lock() == picture) return entry.texture;
  Destroy(entry.texture);
  entry.picture = picture;
  // Pictures are stored bottom row first; textures top row first.
  const int w = picture->width, h = picture->height;
  std::vector<uint8_t> bytes(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // With a height of 3, texture row 0 reads stored row 2. The casts to size_t keep the index
      // products from overflowing int.
      const Color& c = picture->pixels[static_cast<size_t>(h - 1 - y) * w + x];
      uint8_t* p = &bytes[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = ToByte(c.r), p[1] = ToByte(c.g), p[2] = ToByte(c.b), p[3] = ToByte(c.a);
    }
  // RGBA32 means the bytes R, G, B, A in memory order on any processor, matching how they were
  // written above.
  entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (entry.texture) {
    serials_[entry.texture] = NextTextureSerial();
    SDL_UpdateTexture(entry.texture, nullptr, bytes.data(), w * 4);
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    // The pictures are pixel art, a square a pixel: enlarged, each stays a crisp square.
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeNearest);
  } else {
    Log::Warning("Picture " + picture->name + " cannot become a texture: " + SDL_GetError());
  }
  return entry.texture;
}

void TextureCache::EndFrame() {
  ++frame_;
  for (auto it = svgs_.begin(); it != svgs_.end();) {
    // A raster last used in frame 10 survives at counter 130 and goes at 131.
    if (frame_ - it->second.lastUsed > kKeepUnusedFrames) {
      Destroy(it->second.texture);
      it = svgs_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    // A picture that no longer exists cannot be asked for again, so its texture goes without the
    // wait.
    if (frame_ - it->second.lastUsed > kKeepUnusedFrames || it->second.picture.expired()) {
      Destroy(it->second.texture);
      it = pictures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace tp::sdl
