#pragma once
// Draws the scene tree onto an SDL renderer — a window's or the software one of screenshots.
// Canvases in sorting order, each subtree depth-first with parents under their children and
// children in order; inactive nodes, disabled drawables and nested canvases (drawn in their own
// turn) are skipped. Alpha is the drawable's colour alpha times its opacity groups. Upright
// rectangles snap to whole pixels (see pixel_snap.h), so thin lines show at every window size.

#include <SDL.h>

#include <vector>

#include "platform/affine.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/image_mesh.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/pixel_snap.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/texture_cache.h"
#include "platform/ui.h"

namespace tp::sdl {

class SceneRenderer {
 public:
  // `pixels`: the memory surface behind a software renderer, if that is the target; opaque
  // rectangles are then filled straight into it (see FillOpaque).
  SceneRenderer(SDL_Renderer* renderer, Fonts& fonts, SDL_Surface* pixels = nullptr);

  // Clears the whole output (the bars stay black) and draws the tree letterboxed into it.
  void DrawFrame(Node& root);

  const TextCache& texts() const { return texts_; }
  const Letterbox& letterbox() const { return box_; }

 private:
  // `parentFrame`: where the parent snapped; none for a canvas drawn in its own turn.
  void DrawSubtree(Node& node, float parentAlpha, bool isCanvasRoot, const PixelFrame* parentFrame);
  void DrawImage(const Image& image, float alpha, const Affine& toScreen, const PixelFrame& frame);
  void DrawRawImage(const RawImage& image, float alpha, const Affine& toScreen, const PixelFrame& frame);
  void DrawText(const Text& text, float alpha, const Affine& toScreen);
  void DrawParticles(const ParticleEffect& effect, float alpha, const Affine& toScreen);

  // Narrows the clip to a rectangle in canvas units; false when nothing of it is left.
  bool NarrowClip(const Rect& canvasBounds);
  // Own space of a node → output pixels (y down).
  Affine ToScreen(const RectTransform& rect) const;
  // `frame`: the node's snapped rectangle, which upright quads of the node are moved onto.
  void DrawMesh(const Mesh& mesh, const Affine& toScreen, SDL_Texture* texture, SDL_Color color,
                const PixelFrame* frame);
  // A quad of output points; `snapTexture` draws an unscaled texture pixel for pixel when it fits.
  void DrawQuad(const std::array<MeshVertex, 4>& quad, const Affine& toScreen, SDL_Texture* texture,
                SDL_Color color, const PixelFrame* frame, bool snapTexture = false);
  bool OffScreen(const Vec2* points, int count) const;
  void FillOpaque(const SDL_Rect& rect, SDL_Color color);

  SDL_Renderer* renderer_;
  SDL_Surface* pixels_;
  TextureCache textures_;
  TextCache texts_;
  Letterbox box_;
  int outputWidth_ = 0;
  int outputHeight_ = 0;
  SDL_Rect clip_{0, 0, 0, 0};  // the game's rectangle on the output, narrowed by clip areas
  int clipAreas_ = 0;          // clip areas around the node being drawn
  std::vector<SDL_Vertex> vertices_;  // scratch for triangle batches
};

}  // namespace tp::sdl
