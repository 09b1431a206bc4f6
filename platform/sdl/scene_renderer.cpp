#include "platform/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/clip_area.h"
#include "platform/hit_test.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/sdl/changed_areas.h"
#include "platform/sdl/text_layout.h"

namespace tp::sdl {

namespace {

constexpr float kAxisTolerance = 0.01f;  // output pixels
constexpr float kEdgeOnWidth = 0.15f;    // of a confetti piece's width, when it turns edge-on

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color Tint(Color c, float alpha) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a * alpha)}; }

float GroupAlphaBelow(const Node& node, float parentAlpha) {
  if (auto* group = node.GetOfKind<OpacityGroup>(ComponentKind::OpacityGroup); group && group->enabled())
    return group->ignoreParentGroups ? group->alpha : parentAlpha * group->alpha;
  return parentAlpha;
}

SDL_Vertex Vertex(Vec2 screen, Vec2 uv, SDL_Color color) {
  return {{screen.x, screen.y}, color, {uv.x, 1.0f - uv.y}};  // texture rows run downwards
}

// Opaque fills replace pixels: the software renderer then fills at memory speed.
SDL_BlendMode FillBlend(SDL_Color color) { return color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND; }

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Fonts& fonts, SDL_Surface* pixels)
    : renderer_(renderer), pixels_(pixels), textures_(renderer), texts_(renderer, fonts) {}

void SceneRenderer::SetPixels(SDL_Surface* pixels) {
  if (pixels == pixels_) return;
  pixels_ = pixels;
  redrawAll_ = true;
}

void SceneRenderer::DrawFrame(Node& root) {
  const int lastWidth = outputWidth_, lastHeight = outputHeight_;
  SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
  if (outputWidth_ != lastWidth || outputHeight_ != lastHeight) redrawAll_ = true;
  list_.Clear();
  const Vec2 canvas = root.rect().sizeDelta;
  box_ = Letterbox::Fit(static_cast<float>(outputWidth_), static_cast<float>(outputHeight_), canvas);
  clip_ = {0, 0, outputWidth_, outputHeight_};
  // The bars take the scene's bar colour (the page's), so that the canvas meets them softly.
  const Scene* scene = root.scene();
  SDL_Color bars = scene ? Tint(scene->barColor, 1.0f) : SDL_Color{0, 0, 0, 255};
  bars.a = 255;
  const SDL_Rect output = clip_;
  list_.Fill(output, output, bars);
  // Only the game's rectangle is drawn on: screens sliding aside never show over the bars.
  const Vec2 topLeft = box_.CanvasToWindow({0, canvas.y});
  const Vec2 bottomRight = box_.CanvasToWindow({canvas.x, 0});
  clip_.x = static_cast<int>(std::lround(topLeft.x));
  clip_.y = static_cast<int>(std::lround(topLeft.y));
  clip_.w = static_cast<int>(std::lround(bottomRight.x)) - clip_.x;
  clip_.h = static_cast<int>(std::lround(bottomRight.y)) - clip_.y;
  for (Canvas* canvas : CanvasesBottomFirst(root))
    DrawSubtree(canvas->node(), GroupAlpha(canvas->node()), true, nullptr);
  drawn_ = AreasToDraw(output);
  Play(drawn_);
  std::swap(previous_, list_);
  textures_.EndFrame();
  texts_.EndFrame();
}

std::vector<SDL_Rect> SceneRenderer::AreasToDraw(const SDL_Rect& output) {
  // Only a surface that keeps its pixels can keep what did not change.
  if (!pixels_ || redrawAll_) {
    redrawAll_ = false;
    return {output};
  }
  return ChangedAreas(previous_, list_, output);
}

// Each area is drawn from the bottom up with only the commands that reach it, clipped to it.
void SceneRenderer::Play(const std::vector<SDL_Rect>& areas) {
  playClip_ = {0, 0, -1, -1};
  for (const SDL_Rect& area : areas)
    for (const DrawCommand& command : list_.commands()) {
      const SDL_Rect bounds = command.Bounds();
      SDL_Rect clip;
      if (!SDL_HasIntersection(&bounds, &area) || !SDL_IntersectRect(&command.clip, &area, &clip)) continue;
      if (!SDL_RectEquals(&clip, &playClip_)) {
        playClip_ = clip;
        SDL_RenderSetClipRect(renderer_, &playClip_);
      }
      Run(command);
    }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SceneRenderer::Run(const DrawCommand& c) {
  switch (c.op) {
    case DrawCommand::Op::Fill:
      if (c.color.a == 255 && pixels_ && pixels_->format->BytesPerPixel == 4) {
        FillOpaque(c.dst, c.color, playClip_);
        return;
      }
      SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
      SDL_SetRenderDrawBlendMode(renderer_, c.blend);
      SDL_RenderFillRect(renderer_, &c.dst);
      return;
    case DrawCommand::Op::Copy:
      SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
      SDL_SetTextureAlphaMod(c.texture, c.color.a);
      SDL_RenderCopy(renderer_, c.texture, &c.src, &c.dst);
      return;
    case DrawCommand::Op::Triangles:
      if (c.texture) {
        SDL_SetTextureColorMod(c.texture, 255, 255, 255);  // the vertices carry the tint
        SDL_SetTextureAlphaMod(c.texture, 255);
      } else {
        SDL_SetRenderDrawBlendMode(renderer_, c.blend);
      }
      SDL_RenderGeometry(renderer_, c.texture, list_.VerticesOf(c), static_cast<int>(c.vertexCount),
                         list_.IndicesOf(c), static_cast<int>(c.indexCount));
      return;
  }
}

void SceneRenderer::DrawSubtree(Node& node, float parentAlpha, bool isCanvasRoot, const PixelFrame* parentFrame) {
  if (!node.activeSelf() || node.destroyPending()) return;
  if (!isCanvasRoot)
    if (auto* canvas = node.GetOfKind<Canvas>(ComponentKind::Canvas); canvas && canvas->enabled()) return;  // drawn in its own turn
  const float alpha = isCanvasRoot ? parentAlpha : GroupAlphaBelow(node, parentAlpha);
  const Affine toScreen = ToScreen(node.rect());
  const PixelFrame frame = FrameOf(node.rect(), toScreen, parentFrame);
  const SDL_Rect outerClip = clip_;
  const ClipArea* area = DrawingClip(node);
  if (area && !NarrowClip(area->WorldBounds())) {
    clip_ = outerClip;
    return;  // nothing of it can show
  }
  if (area) ++clipAreas_;
  for (const auto& component : node.components()) {
    if (!component->enabled()) continue;
    switch (component->kind()) {
      case ComponentKind::Image: DrawImage(static_cast<const Image&>(*component), alpha, toScreen, frame); break;
      case ComponentKind::RawImage:
        DrawRawImage(static_cast<const RawImage&>(*component), alpha, toScreen, frame);
        break;
      case ComponentKind::Text: DrawText(static_cast<const Text&>(*component), alpha, toScreen); break;
      case ComponentKind::Particles:
        DrawParticles(static_cast<const ParticleEffect&>(*component), alpha, toScreen);
        break;
      default: break;
    }
  }
  for (const auto& child : node.children()) DrawSubtree(*child, alpha, false, &frame);
  if (area) --clipAreas_;
  clip_ = outerClip;
}

// Whole pixels that a rectangle touches, kept inside the current clip.
bool SceneRenderer::NarrowClip(const Rect& canvasBounds) {
  const Vec2 a = box_.CanvasToWindow(canvasBounds.Min());
  const Vec2 b = box_.CanvasToWindow(canvasBounds.Max());
  const auto pixel = [](float v) { return static_cast<int>(std::clamp(v, -1e8f, 1e8f)); };
  SDL_Rect wanted;
  wanted.x = pixel(std::floor(std::min(a.x, b.x)));
  wanted.y = pixel(std::floor(std::min(a.y, b.y)));
  wanted.w = pixel(std::ceil(std::max(a.x, b.x))) - wanted.x;
  wanted.h = pixel(std::ceil(std::max(a.y, b.y))) - wanted.y;
  SDL_Rect narrowed;
  if (!SDL_IntersectRect(&clip_, &wanted, &narrowed)) return false;
  clip_ = narrowed;
  return true;
}

Affine SceneRenderer::ToScreen(const RectTransform& rect) const {
  const float s = box_.scale;
  const Affine canvasToScreen{s, 0, 0, -s, box_.origin.x, box_.origin.y + box_.canvas.y * s};
  return canvasToScreen * rect.LocalToWorld();
}

void SceneRenderer::DrawImage(const Image& image, float alpha, const Affine& toScreen, const PixelFrame& frame) {
  const SDL_Color color = Tint(image.color, alpha);
  if (color.a == 0) return;
  const Rect local = image.rect().rect();
  SDL_Texture* texture = nullptr;
  uint64_t serial = 0;
  Vec2 source{0, 0};
  if (image.sprite) {
    source = textures_.SourceSize(*image.sprite);
    if (source.x <= 0) return;  // unreadable file: warned once, nothing drawn
    const float pixelsPerUnitX = std::hypot(toScreen.a, toScreen.b);
    const float pixelsPerUnitY = std::hypot(toScreen.c, toScreen.d);
    // A nine-slice keeps its corners pixel for pixel; anything else is rasterised as drawn.
    const float ppu = image.sprite->pixelsPerUnit > 0 ? image.sprite->pixelsPerUnit : 1.0f;
    const Vec2 raster = image.type == ImageType::Sliced
                            ? Vec2{source.x * pixelsPerUnitX / ppu, source.y * pixelsPerUnitY / ppu}
                            : Vec2{local.width * pixelsPerUnitX, local.height * pixelsPerUnitY};
    texture = textures_.ForSprite(*image.sprite, raster).texture;
    if (!texture) return;
    serial = textures_.SerialOf(texture);
  }
  DrawMesh(BuildImageMesh(image, local, source), toScreen, texture, serial, color, &frame);
}

void SceneRenderer::DrawRawImage(const RawImage& image, float alpha, const Affine& toScreen, const PixelFrame& frame) {
  const SDL_Color color = Tint(image.color, alpha);
  if (color.a == 0 || !image.texture) return;
  SDL_Texture* texture = textures_.ForPicture(image.texture);
  if (!texture) return;
  const Rect r = image.rect().rect();
  const std::array<MeshVertex, 4> quad{{{{r.x, r.y}, {0, 0}},
                                        {{r.x, r.y + r.height}, {0, 1}},
                                        {{r.x + r.width, r.y + r.height}, {1, 1}},
                                        {{r.x + r.width, r.y}, {1, 0}}}};
  DrawQuad(quad, toScreen, texture, textures_.SerialOf(texture), color, &frame);
}

void SceneRenderer::DrawText(const Text& text, float alpha, const Affine& toScreen) {
  if (text.text.empty()) return;
  // The colour's rgb is rendered into the texture; its alpha and the groups' apply here.
  const SDL_Color color{255, 255, 255, ToByte(text.color.a * alpha)};
  if (color.a == 0) return;
  const Rect r = text.rect().rect();
  // Inside a clip area a text clipped away is not even set: a zoomed board's clues out of view
  // cost nothing.
  if (clipAreas_ > 0) {
    const Vec2 corners[4] = {toScreen.Apply(r.Min()), toScreen.Apply({r.x, r.y + r.height}), toScreen.Apply(r.Max()),
                             toScreen.Apply({r.x + r.width, r.y})};
    if (OffScreen(corners, 4)) return;
  }
  const TextBlock& block = texts_.Get(text, box_.scale, r.width);
  if (!block.texture) return;
  const float w = block.width / box_.scale, h = block.height / box_.scale;
  const float x = r.x + (r.width - w) * HorizontalAnchor(text.alignment);
  const float y = r.y + (r.height - h) * VerticalAnchor(text.alignment);
  const std::array<MeshVertex, 4> quad{{{{x, y}, {0, 0}}, {{x, y + h}, {0, 1}}, {{x + w, y + h}, {1, 1}}, {{x + w, y}, {1, 0}}}};
  DrawQuad(quad, toScreen, block.texture, block.serial, color, nullptr, true);
}

// Each shown piece a turned rectangle, narrowed as it tumbles; all of them in one batch.
void SceneRenderer::DrawParticles(const ParticleEffect& effect, float alpha, const Affine& toScreen) {
  const float opacity = effect.Opacity() * alpha;
  if (opacity <= 0.0f) return;
  vertices_.clear();
  const float halfHeight = effect.pieceSize.y * 0.5f;
  for (const ParticleEffect::Particle& p : effect.particles()) {
    if (!effect.Shown(p)) continue;
    const SDL_Color color = Tint(p.color, opacity);
    if (color.a == 0) continue;
    // Edge-on a piece still shows a sliver rather than vanishing.
    const float halfWidth = effect.pieceSize.x * 0.5f * std::max(kEdgeOnWidth, std::abs(std::cos(p.tumble)));
    const Affine place = Affine::Translate(p.position) * Affine::Rotate(p.angle);
    const Vec2 corners[4] = {place.Apply({-halfWidth, -halfHeight}), place.Apply({-halfWidth, halfHeight}),
                             place.Apply({halfWidth, halfHeight}), place.Apply({halfWidth, -halfHeight})};
    for (int corner : {0, 1, 2, 0, 2, 3}) vertices_.push_back(Vertex(toScreen.Apply(corners[corner]), {0, 0}, color));
  }
  if (vertices_.empty()) return;
  list_.Triangles(clip_, nullptr, 0, SDL_BLENDMODE_BLEND, vertices_.data(), static_cast<int>(vertices_.size()),
                  nullptr, 0);
}

void SceneRenderer::DrawMesh(const Mesh& mesh, const Affine& toScreen, SDL_Texture* texture, uint64_t serial,
                             SDL_Color color, const PixelFrame* frame) {
  for (const auto& quad : mesh.quads) DrawQuad(quad, toScreen, texture, serial, color, frame);
  if (mesh.triangles.empty()) return;
  vertices_.clear();
  for (const auto& triangle : mesh.triangles)
    for (const MeshVertex& v : triangle) vertices_.push_back(Vertex(toScreen.Apply(v.position), v.uv, color));
  list_.Triangles(clip_, texture, serial, FillBlend(color), vertices_.data(), static_cast<int>(vertices_.size()),
                  nullptr, 0);
}

// SDL's software fill writes past the cache, which makes small rectangles — board squares —
// many times slower than plain stores; into a memory surface we fill them ourselves.
void SceneRenderer::FillOpaque(const SDL_Rect& rect, SDL_Color color, const SDL_Rect& clip) {
  SDL_RenderFlush(renderer_);  // what was drawn before goes first
  SDL_Rect clipped, bounds;
  const SDL_Rect surface{0, 0, pixels_->w, pixels_->h};
  if (!SDL_IntersectRect(&clip, &surface, &bounds) || !SDL_IntersectRect(&rect, &bounds, &clipped)) return;
  const Uint32 value = SDL_MapRGBA(pixels_->format, color.r, color.g, color.b, 255);
  auto* row = static_cast<Uint8*>(pixels_->pixels) + clipped.y * pixels_->pitch + clipped.x * 4;
  for (int y = 0; y < clipped.h; ++y, row += pixels_->pitch) std::fill_n(reinterpret_cast<Uint32*>(row), clipped.w, value);
}

bool SceneRenderer::OffScreen(const Vec2* points, int count) const {
  float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
  for (int i = 1; i < count; ++i) {
    minX = std::min(minX, points[i].x), maxX = std::max(maxX, points[i].x);
    minY = std::min(minY, points[i].y), maxY = std::max(maxY, points[i].y);
  }
  return maxX < clip_.x || maxY < clip_.y || minX > clip_.x + clip_.w || minY > clip_.y + clip_.h;
}

void SceneRenderer::DrawQuad(const std::array<MeshVertex, 4>& quad, const Affine& toScreen, SDL_Texture* texture,
                             uint64_t serial, SDL_Color color, const PixelFrame* frame, bool snapTexture) {
  const Vec2 p[4] = {toScreen.Apply(quad[0].position), toScreen.Apply(quad[1].position),
                     toScreen.Apply(quad[2].position), toScreen.Apply(quad[3].position)};
  if (OffScreen(p, 4)) return;
  // Lower-left, upper-left, upper-right, lower-right: upright and unmirrored on the output?
  const bool upright = std::abs(p[0].x - p[1].x) < kAxisTolerance && std::abs(p[2].x - p[3].x) < kAxisTolerance &&
                       std::abs(p[0].y - p[3].y) < kAxisTolerance && std::abs(p[1].y - p[2].y) < kAxisTolerance &&
                       p[0].x < p[3].x && p[1].y < p[0].y;
  if (!upright) {
    const SDL_Vertex v[4] = {Vertex(p[0], quad[0].uv, color), Vertex(p[1], quad[1].uv, color),
                             Vertex(p[2], quad[2].uv, color), Vertex(p[3], quad[3].uv, color)};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    list_.Triangles(clip_, texture, serial, FillBlend(color), v, 4, kIndices, 6);
    return;
  }
  // Snapping edges to whole pixels keeps neighbouring quads free of seams and overlaps; a quad of
  // a snapped rectangle moves with its edges.
  const bool snapped = frame && frame->upright;
  const Vec2 lowerLeft = snapped ? frame->Snap(p[0]) : p[0];
  const Vec2 upperRight = snapped ? frame->Snap(p[2]) : p[2];
  SDL_Rect dst;
  dst.x = static_cast<int>(std::lround(lowerLeft.x));
  dst.y = static_cast<int>(std::lround(upperRight.y));
  dst.w = static_cast<int>(std::lround(upperRight.x)) - dst.x;
  dst.h = static_cast<int>(std::lround(lowerLeft.y)) - dst.y;
  // A line thinner than a pixel still shows as one; a speck smaller than a pixel every way does not.
  const float spanX = p[3].x - p[0].x, spanY = p[0].y - p[1].y;
  if (std::max(spanX, spanY) >= 1.0f) {
    if (dst.w <= 0 && spanX > 0) dst.w = 1;
    if (dst.h <= 0 && spanY > 0) dst.h = 1;
  }
  if (dst.w <= 0 || dst.h <= 0) return;
  if (!texture) {
    list_.Fill(clip_, dst, color);
    return;
  }
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  SDL_Rect src;
  src.x = static_cast<int>(std::lround(quad[0].uv.x * tw));
  src.y = static_cast<int>(std::lround((1.0f - quad[1].uv.y) * th));
  src.w = std::max(1, static_cast<int>(std::lround(quad[3].uv.x * tw)) - src.x);
  src.h = std::max(1, static_cast<int>(std::lround((1.0f - quad[0].uv.y) * th)) - src.y);
  if (snapTexture && std::abs(dst.w - src.w) <= 1 && std::abs(dst.h - src.h) <= 1) {
    dst.w = src.w;  // a text drawn at the size it was rendered: copy it pixel for pixel
    dst.h = src.h;
  }
  list_.Copy(clip_, texture, serial, src, dst, color);
}

}  // namespace tp::sdl
