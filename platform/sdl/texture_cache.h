#pragma once
// Textures of what images show: PNG sprites once per file, SVG icons rasterised at the pixel
// size they are drawn (per file and size), and raw pictures once per picture. A file that cannot
// be read gives one warning and draws nothing.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/geometry.h"
#include "platform/resources.h"
#include "platform/ui.h"

namespace tp::sdl {

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  struct SpriteTexture {
    SDL_Texture* texture = nullptr;  // nullptr: nothing to draw
    Vec2 sourceSize;                 // the sprite's size in source pixels (nine-slice, aspect)
  };
  // The sprite's size in source pixels (its own size when set, else the file's); zero when the
  // file cannot be read.
  Vec2 SourceSize(const Sprite& sprite);
  // `drawnPixels` is the size the sprite covers on the target; only SVG icons use it.
  SpriteTexture ForSprite(const Sprite& sprite, Vec2 drawnPixels);
  SDL_Texture* ForPicture(const std::shared_ptr<const Picture>& picture);
  // The number the texture's content was given when it was made (draw_list.h); 0 if unknown.
  uint64_t SerialOf(SDL_Texture* texture) const;

  // Called once per drawn frame: drops SVG rasters and pictures that went unused for a while.
  void EndFrame();

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int64_t lastUsed = 0;
  };
  struct PictureEntry {
    std::weak_ptr<const Picture> picture;
    SDL_Texture* texture = nullptr;
    int64_t lastUsed = 0;
  };
  SDL_Texture* Upload(SDL_Surface* surface, const std::string& what);
  void Destroy(SDL_Texture* texture);
  Vec2 SvgNaturalSize(const std::string& file);
  SDL_Texture* LoadPng(const std::string& file);
  SDL_Texture* LoadSvg(const std::string& file, int width, int height);

  SDL_Renderer* renderer_;
  int64_t frame_ = 0;
  std::unordered_map<std::string, Entry> pngs_;
  std::unordered_map<std::string, Vec2> svgSizes_;
  std::map<std::tuple<std::string, int, int>, Entry> svgs_;
  std::unordered_map<const Picture*, PictureEntry> pictures_;
  std::unordered_map<SDL_Texture*, uint64_t> serials_;
};

bool IsSvgFile(const std::string& file);

}  // namespace tp::sdl
