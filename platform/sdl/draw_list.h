#pragma once
// What one frame draws, as a list of commands in drawing order. The renderer records a frame
// before it plays it, so the frame can be compared with the one before (see changed_areas.h):
// where a picture keeps its pixels from frame to frame, only where the lists differ is drawn.

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace tp::sdl {

// Textures are told apart by a number given when their content is made: a freed texture's
// address may come back for a new one with other pixels.
uint64_t NextTextureSerial();

struct DrawCommand {
  enum class Op : uint8_t { Fill, Copy, Triangles };
  Op op = Op::Fill;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;  // fills and untextured triangles
  SDL_Color color{255, 255, 255, 255};        // the fill, or the texture's colour and alpha
  SDL_Rect clip{0, 0, 0, 0};                  // the only output pixels it may change
  SDL_Rect dst{0, 0, 0, 0};                   // fills, copies: the rectangle; triangles: their pixels
  SDL_Rect src{0, 0, 0, 0};                   // copies
  SDL_Texture* texture = nullptr;
  uint64_t textureSerial = 0;
  uint32_t firstVertex = 0, vertexCount = 0;  // triangles
  uint32_t firstIndex = 0, indexCount = 0;    // triangles drawn by index; none: in vertex order

  // The output pixels it can change: its rectangle inside its clip (empty when none).
  SDL_Rect Bounds() const;
  // A copy that stretches its texture: clipped differently, it samples differently.
  bool Stretches() const { return op == Op::Copy && (src.w != dst.w || src.h != dst.h); }
};

class DrawList {
 public:
  void Clear();

  void Fill(const SDL_Rect& clip, const SDL_Rect& rect, SDL_Color color);
  void Copy(const SDL_Rect& clip, SDL_Texture* texture, uint64_t serial, const SDL_Rect& src, const SDL_Rect& dst,
            SDL_Color color);
  // `texture` may be null (coloured triangles, drawn with `blend`); `indices` may be null.
  void Triangles(const SDL_Rect& clip, SDL_Texture* texture, uint64_t serial, SDL_BlendMode blend,
                 const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);

  const std::vector<DrawCommand>& commands() const { return commands_; }
  const SDL_Vertex* VerticesOf(const DrawCommand& c) const { return vertices_.data() + c.firstVertex; }
  const int* IndicesOf(const DrawCommand& c) const { return c.indexCount ? indices_.data() + c.firstIndex : nullptr; }

  // Command `i` of this list draws exactly what command `j` of `other` draws.
  bool Same(size_t i, const DrawList& other, size_t j) const;

 private:
  std::vector<DrawCommand> commands_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace tp::sdl
