#include "platform/sdl/image_mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tp::sdl {

namespace {

constexpr float kPi = 3.14159265358979f;

MeshVertex At(const Rect& r, Vec2 p) { return {p, {(p.x - r.x) / r.width, (p.y - r.y) / r.height}}; }

std::array<MeshVertex, 4> Quad(Rect r, Rect uv) {
  return {{{{r.x, r.y}, {uv.x, uv.y}},
           {{r.x, r.y + r.height}, {uv.x, uv.y + uv.height}},
           {{r.x + r.width, r.y + r.height}, {uv.x + uv.width, uv.y + uv.height}},
           {{r.x + r.width, r.y}, {uv.x + uv.width, uv.y}}}};
}

// The largest rectangle of the sprite's shape centred in `r`.
Rect FitAspect(Rect r, Vec2 spriteSize) {
  if (spriteSize.x <= 0 || spriteSize.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  const float spriteRatio = spriteSize.x / spriteSize.y;
  if (r.width / r.height > spriteRatio) {
    const float w = r.height * spriteRatio;
    return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
  }
  const float h = r.width / spriteRatio;
  return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

void Sliced(const Image& image, const Rect& r, Vec2 spriteSize, Mesh& mesh) {
  const auto& sprite = *image.sprite;
  const float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 1.0f;
  // Borders in units: left, bottom, right, top; shrunk together when the rectangle is smaller.
  float left = sprite.border[0] / ppu, bottom = sprite.border[1] / ppu;
  float right = sprite.border[2] / ppu, top = sprite.border[3] / ppu;
  if (left + right > r.width && left + right > 0) {
    const float k = r.width / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > r.height && bottom + top > 0) {
    const float k = r.height / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
  const float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
  const float us[4] = {0, sprite.border[0] / spriteSize.x, 1 - sprite.border[2] / spriteSize.x, 1};
  const float vs[4] = {0, sprite.border[1] / spriteSize.y, 1 - sprite.border[3] / spriteSize.y, 1};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const Rect part{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      if (part.width <= 0 || part.height <= 0) continue;
      mesh.quads.push_back(Quad(part, {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}));
    }
}

void LinearFill(const Image& image, const Rect& r, float amount, Mesh& mesh) {
  Rect part = r, uv{0, 0, 1, 1};
  const bool fromEnd = image.fillOrigin == 1;  // right, or top
  if (image.fillMethod == FillMethod::Horizontal) {
    part.width = r.width * amount;
    uv.width = amount;
    if (fromEnd) {
      part.x = r.x + r.width - part.width;
      uv.x = 1 - amount;
    }
  } else {
    part.height = r.height * amount;
    uv.height = amount;
    if (fromEnd) {
      part.y = r.y + r.height - part.height;
      uv.y = 1 - amount;
    }
  }
  mesh.quads.push_back(Quad(part, uv));
}

// Where a ray from the centre at `angle` leaves the rectangle.
Vec2 Boundary(const Rect& r, float angle) {
  const Vec2 c = r.Center();
  const float dx = std::cos(angle), dy = std::sin(angle);
  const float inf = std::numeric_limits<float>::infinity();
  const float tx = std::abs(dx) > 1e-6f ? r.width * 0.5f / std::abs(dx) : inf;
  const float ty = std::abs(dy) > 1e-6f ? r.height * 0.5f / std::abs(dy) : inf;
  const float t = std::min(tx, ty);
  return {c.x + dx * t, c.y + dy * t};
}

// A fan from the centre over the swept part of the rectangle; its outline bends exactly at the
// corners the sweep passes.
void RadialFill(const Image& image, const Rect& r, float amount, Mesh& mesh) {
  const float startAngles[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
  const float start = startAngles[std::clamp(image.fillOrigin, 0, 3)];
  const float direction = image.fillClockwise ? -1.0f : 1.0f;
  const float sweep = amount * 2 * kPi;
  const float corner = std::atan2(r.height, r.width);
  std::vector<float> steps{0.0f};  // distances swept from the start
  for (float cornerAngle : {corner, kPi - corner, kPi + corner, -corner}) {
    float along = std::fmod((cornerAngle - start) * direction, 2 * kPi);
    if (along < 0) along += 2 * kPi;
    if (along > 0 && along < sweep) steps.push_back(along);
  }
  std::sort(steps.begin(), steps.end());
  steps.push_back(sweep);
  const MeshVertex centre = At(r, r.Center());
  for (size_t i = 0; i + 1 < steps.size(); ++i) {
    const Vec2 a = Boundary(r, start + direction * steps[i]);
    const Vec2 b = Boundary(r, start + direction * steps[i + 1]);
    mesh.triangles.push_back({centre, At(r, a), At(r, b)});
  }
}

}  // namespace

Mesh BuildImageMesh(const Image& image, const Rect& rect, Vec2 spriteSize) {
  Mesh mesh;
  if (rect.width <= 0 || rect.height <= 0) return mesh;
  const bool hasSprite = image.sprite && spriteSize.x > 0 && spriteSize.y > 0;
  if (image.type == ImageType::Sliced && hasSprite) {
    Sliced(image, rect, spriteSize, mesh);
    return mesh;
  }
  const Rect r = hasSprite && image.preserveAspect && image.type != ImageType::Sliced ? FitAspect(rect, spriteSize) : rect;
  if (image.type != ImageType::Filled) {
    mesh.quads.push_back(Quad(r, {0, 0, 1, 1}));
    return mesh;
  }
  const float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return mesh;
  if (image.fillMethod == FillMethod::Radial360)
    RadialFill(image, r, amount, mesh);
  else
    LinearFill(image, r, amount, mesh);
  return mesh;
}

}  // namespace tp::sdl
