#pragma once
// The shapes an image draws, in its rectangle's own space: one quad for a simple image, up to
// nine for a nine-slice, a clipped quad for a horizontal or vertical fill and a fan of triangles
// for a radial fill. Texture coordinates run 0..1 with v upwards, like the rectangle.

#include <array>
#include <vector>

#include "platform/geometry.h"
#include "platform/ui.h"

namespace tp::sdl {

struct MeshVertex {
  Vec2 position;
  Vec2 uv;
};

struct Mesh {
  // Corners in the order lower-left, upper-left, upper-right, lower-right.
  std::vector<std::array<MeshVertex, 4>> quads;
  std::vector<std::array<MeshVertex, 3>> triangles;
  bool empty() const { return quads.empty() && triangles.empty(); }
};

// `spriteSize`: the sprite's size in source pixels, zero for a plain rectangle.
Mesh BuildImageMesh(const Image& image, const Rect& rect, Vec2 spriteSize);

}  // namespace tp::sdl
