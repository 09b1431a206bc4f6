#pragma once
// Draws the scene tree onto an SDL renderer — a window's or the software one of screenshots.
// Canvases in sorting order, each subtree depth-first with parents under their children and
// children in order; inactive nodes, disabled drawables and nested canvases (drawn in their own
// turn) are skipped. Alpha is the drawable's colour alpha times its opacity groups.

#include <SDL.h>

#include <vector>

#include "platform/affine.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/image_mesh.h"
#include "platform/sdl/letterbox.h"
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
  void DrawSubtree(Node& node, float parentAlpha, bool isCanvasRoot);
  void DrawImage(const Image& image, float alpha);
  void DrawRawImage(const RawImage& image, float alpha);
  void DrawText(const Text& text, float alpha);

  // Own space of a node → output pixels (y down).
  Affine ToScreen(const RectTransform& rect) const;
  void DrawMesh(const Mesh& mesh, const Affine& toScreen, SDL_Texture* texture, SDL_Color color);
  // A quad of output points; `snapTexture` draws an unscaled texture pixel for pixel when it fits.
  void DrawQuad(const std::array<MeshVertex, 4>& quad, const Affine& toScreen, SDL_Texture* texture,
                SDL_Color color, bool snapTexture = false);
  bool OffScreen(const Vec2* points, int count) const;
  void FillOpaque(const SDL_Rect& rect, SDL_Color color);

  SDL_Renderer* renderer_;
  SDL_Surface* pixels_;
  TextureCache textures_;
  TextCache texts_;
  Letterbox box_;
  int outputWidth_ = 0;
  int outputHeight_ = 0;
  std::vector<SDL_Vertex> vertices_;  // scratch for triangle batches
};

}  // namespace tp::sdl
