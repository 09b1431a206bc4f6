#pragma once
// Texts rendered into textures: the markup parsed into coloured runs, broken into lines within
// the text's width, aligned, and drawn with SDL_ttf at the pixel size the text covers. Where the
// lines break is decided in design units — measured with the font at the text's own size against
// its width in units — so a window at half the design's size shows the same lines at half the
// size, not lines broken wherever rounded small glyphs happen to fall. A text is
// rendered again only when what it shows changes; its alpha is applied when it is drawn, so a
// fade costs no rendering.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/sdl/fonts.h"
#include "platform/ui.h"

namespace tp::sdl {

// A rendered text: its lines stacked and aligned inside width × height pixels.
struct TextBlock {
  SDL_Texture* texture = nullptr;  // nullptr: nothing visible
  uint64_t serial = 0;             // its content's number (draw_list.h)
  int width = 0;
  int height = 0;
};

class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The text at `pixelsPerUnit` target pixels per canvas unit, wrapping (if it wraps) at
  // `widthUnits` canvas units.
  const TextBlock& Get(const Text& text, float pixelsPerUnit, float widthUnits);

  // How many times a text was rendered so far.
  int64_t renders() const { return renders_; }
  // Called once per drawn frame: drops the textures of texts that were not drawn for a while.
  void EndFrame();

 private:
  // Everything that changes the rendered pixels (not the alpha, not the position).
  struct Key {
    std::string text;
    int pixelSize = 0;
    int designSize = 0;  // the font size in units, rounded, where lines are broken
    int wrapWidth = 0;   // design units; 0: no wrapping
    uint32_t rgb = 0;
    TextAlign alignment = TextAlign::Center;
    bool bold = false;
    FontFamily family = FontFamily::Rounded;
    bool richText = true;
    float lineSpacing = 1.0f;
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    Key key;
    TextBlock block;
    int64_t lastUsed = 0;
  };
  TextBlock Render(const Key& key, const Text& text);

  SDL_Renderer* renderer_;
  Fonts& fonts_;
  std::unordered_map<const Text*, Entry> entries_;
  int64_t frame_ = 0;
  int64_t renders_ = 0;
};

}  // namespace tp::sdl
