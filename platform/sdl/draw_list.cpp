#include "platform/sdl/draw_list.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace tp::sdl {

namespace {

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && SameColor(a.color, b.color) &&
         a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

int Pixel(float v) { return static_cast<int>(std::clamp(v, -1e8f, 1e8f)); }

// Every pixel a triangle fan over these points can touch.
SDL_Rect PixelBounds(const SDL_Vertex* vertices, int count) {
  float minX = vertices[0].position.x, maxX = minX, minY = vertices[0].position.y, maxY = minY;
  for (int i = 1; i < count; ++i) {
    minX = std::min(minX, vertices[i].position.x), maxX = std::max(maxX, vertices[i].position.x);
    minY = std::min(minY, vertices[i].position.y), maxY = std::max(maxY, vertices[i].position.y);
  }
  const int x = Pixel(std::floor(minX)), y = Pixel(std::floor(minY));
  return {x, y, Pixel(std::ceil(maxX)) - x + 1, Pixel(std::ceil(maxY)) - y + 1};
}

}  // namespace

uint64_t NextTextureSerial() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

SDL_Rect DrawCommand::Bounds() const {
  SDL_Rect bounds;
  if (!SDL_IntersectRect(&dst, &clip, &bounds)) return {0, 0, 0, 0};
  return bounds;
}

void DrawList::Clear() {
  commands_.clear();
  vertices_.clear();
  indices_.clear();
}

void DrawList::Fill(const SDL_Rect& clip, const SDL_Rect& rect, SDL_Color color) {
  DrawCommand c;
  c.op = DrawCommand::Op::Fill;
  c.blend = color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  c.color = color;
  c.clip = clip;
  c.dst = rect;
  commands_.push_back(c);
}

void DrawList::Copy(const SDL_Rect& clip, SDL_Texture* texture, uint64_t serial, const SDL_Rect& src,
                    const SDL_Rect& dst, SDL_Color color) {
  DrawCommand c;
  c.op = DrawCommand::Op::Copy;
  c.color = color;
  c.clip = clip;
  c.dst = dst;
  c.src = src;
  c.texture = texture;
  c.textureSerial = serial;
  commands_.push_back(c);
}

void DrawList::Triangles(const SDL_Rect& clip, SDL_Texture* texture, uint64_t serial, SDL_BlendMode blend,
                         const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
  if (vertexCount <= 0) return;
  DrawCommand c;
  c.op = DrawCommand::Op::Triangles;
  c.blend = blend;
  c.clip = clip;
  c.dst = PixelBounds(vertices, vertexCount);
  c.texture = texture;
  c.textureSerial = serial;
  c.firstVertex = static_cast<uint32_t>(vertices_.size());
  c.vertexCount = static_cast<uint32_t>(vertexCount);
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  if (indices && indexCount > 0) {
    c.firstIndex = static_cast<uint32_t>(indices_.size());
    c.indexCount = static_cast<uint32_t>(indexCount);
    indices_.insert(indices_.end(), indices, indices + indexCount);
  }
  commands_.push_back(c);
}

bool DrawList::Same(size_t i, const DrawList& other, size_t j) const {
  const DrawCommand& a = commands_[i];
  const DrawCommand& b = other.commands_[j];
  if (a.op != b.op || a.blend != b.blend || !SameColor(a.color, b.color) || !SDL_RectEquals(&a.clip, &b.clip) ||
      !SDL_RectEquals(&a.dst, &b.dst) || a.texture != b.texture || a.textureSerial != b.textureSerial)
    return false;
  if (a.op == DrawCommand::Op::Copy) return SDL_RectEquals(&a.src, &b.src);
  if (a.op != DrawCommand::Op::Triangles) return true;
  if (a.vertexCount != b.vertexCount || a.indexCount != b.indexCount) return false;
  const SDL_Vertex* va = VerticesOf(a);
  const SDL_Vertex* vb = other.VerticesOf(b);
  for (uint32_t k = 0; k < a.vertexCount; ++k)
    if (!SameVertex(va[k], vb[k])) return false;
  return a.indexCount == 0 || std::memcmp(IndicesOf(a), other.IndicesOf(b), a.indexCount * sizeof(int)) == 0;
}

}  // namespace tp::sdl
