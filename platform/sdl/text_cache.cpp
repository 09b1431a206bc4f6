/*
 * Keeps one texture per Text object, found by the object's address and checked against a key of
 * what shapes its pixels. Get returns the stored block while the key matches; otherwise it frees
 * the old texture and lets Render lay out and draw the text again. EndFrame advances the frame
 * count that Get stamps on entries and drops the stale ones, so it belongs after the frame's Get
 * calls.
 */
#include "platform/sdl/text_cache.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/draw_list.h"
#include "platform/sdl/text_layout.h"
#include "platform/text_markup.h"

namespace tp::sdl {

namespace {

// An entry stamped in frame 10 survives until the count reaches 131, the first difference above
// 120.
constexpr int64_t kKeepUnusedFrames = 120;

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

uint32_t PackRgb(Color c) { return uint32_t(ToByte(c.r)) << 16 | uint32_t(ToByte(c.g)) << 8 | ToByte(c.b); }

Color UnpackRgb(uint32_t rgb) { return Color::FromBytes(int(rgb >> 16 & 255), int(rgb >> 8 & 255), int(rgb & 255)); }

bool OnlySpaces(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

// SDL_ttf needs a terminated string, which a view does not promise, hence the copy. A failed
// measurement counts as width 0.
MeasureText WidthsIn(TTF_Font* font) {
  return [font](std::string_view piece) {
    int w = 0;
    TTF_SizeUTF8(font, std::string(piece).c_str(), &w, nullptr);
    return w;
  };
}

}  // namespace

TextCache::~TextCache() {
  for (auto& [text, entry] : entries_)
    if (entry.block.texture) SDL_DestroyTexture(entry.block.texture);
}

// The reference stays good while other texts are added, but ends when this text is rendered again
// or EndFrame drops it.
const TextBlock& TextCache::Get(const Text& text, float pixelsPerUnit, float widthUnits) {
  Key key;
  key.text = text.text;
  key.pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * pixelsPerUnit)));
  key.designSize = std::max(1, static_cast<int>(std::lround(text.fontSize)));
  // 0 means no wrapping, so a wrapping text gets at least 1 however narrow it is.
  key.wrapWidth = text.wrap ? std::max(1, static_cast<int>(std::floor(widthUnits + 0.5f))) : 0;
  key.rgb = PackRgb(text.color);
  key.alignment = text.alignment;
  key.bold = text.bold;
  key.family = text.family;
  key.richText = text.richText;
  key.lineSpacing = text.lineSpacing;

  Entry& entry = entries_[&text];
  entry.lastUsed = frame_;
  if (entry.key == key) return entry.block;  // a fresh entry never matches: its pixel size is 0
  if (entry.block.texture) SDL_DestroyTexture(entry.block.texture);
  entry.key = key;
  entry.block = Render(key, text);
  return entry.block;
}

TextBlock TextCache::Render(const Key& key, const Text& text) {
  TTF_Font* font = fonts_.Get(key.pixelSize, key.bold, key.family);
  TTF_Font* designFont = fonts_.Get(key.designSize, key.bold, key.family);
  if (!font || !designFont || key.text.empty()) return {};
  ++renders_;
  const Color base = UnpackRgb(key.rgb);
  const std::vector<TextRun> runs =
      key.richText ? ParseColorMarkup(key.text, base) : std::vector<TextRun>{{key.text, base}};
  std::vector<TextLine> lines = BreakLines(runs, key.wrapWidth, WidthsIn(designFont));
  MeasureLines(lines, WidthsIn(font));  // drawn at the pixel size

  const int lineSkip = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * text.lineSpacing)));
  const int lineHeight = TTF_FontHeight(font);
  int width = 0;
  for (const TextLine& line : lines) width = std::max(width, line.width);
  // The last line takes its full height and those before it one skip each: three lines of height
  // 28 and skip 30 give 88.
  const int height = lineHeight + lineSkip * static_cast<int>(lines.size() - 1);
  if (width <= 0 || height <= 0) return {};

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return {};
  const float across = HorizontalAnchor(key.alignment);
  for (size_t i = 0; i < lines.size(); ++i) {
    // In a block 200 wide, a line of 120 with anchor 0.5 starts at 40.
    int x = static_cast<int>(std::lround((width - lines[i].width) * across));
    const int y = static_cast<int>(i) * lineSkip;
    for (const LinePiece& piece : lines[i].pieces) {
      // Blanks are not rendered, yet x still moves on by their width below.
      if (!OnlySpaces(piece.text)) {
        if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, piece.text.c_str(), ToSdl(piece.color))) {
          // Pieces sit side by side: copy, so the run keeps its own colour and coverage.
          SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
          SDL_Rect at{x, y, glyphs->w, glyphs->h};
          SDL_BlitSurface(glyphs, nullptr, surface, &at);
          SDL_FreeSurface(glyphs);
        }
      }
      x += piece.width;
    }
  }
  TextBlock block;
  block.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!block.texture) return {};
  SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_BLEND);
  // A new texture can land at a freed one's address; the serial tells their contents apart.
  block.serial = NextTextureSerial();
  block.width = width;
  block.height = height;
  return block;
}

void TextCache::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // The Text pointer is not followed here, so entries of deleted texts age out too.
    if (frame_ - it->second.lastUsed > kKeepUnusedFrames) {
      if (it->second.block.texture) SDL_DestroyTexture(it->second.block.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace tp::sdl
