#pragma once
// Draws the scene tree onto an SDL renderer — a window's or the software one of screenshots.
// A frame is first recorded as a draw list and then played. Into a memory surface that keeps
// its pixels (a window drawn in software, a picture drawn again), only the areas where the list
// differs from the last frame's are drawn again (see changed_areas.h); elsewhere every frame is
// drawn whole. Canvases in sorting order, each subtree depth-first with parents under their children and
// children in order; inactive nodes, disabled drawables and nested canvases (drawn in their own
// turn) are skipped. Alpha is the drawable's colour alpha times its opacity groups. Upright
// rectangles snap to whole pixels (see pixel_snap.h), so thin lines show at every window size.

#include <SDL.h>

#include <vector>

#include "platform/affine.h"
#include "platform/sdl/draw_list.h"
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

  // Fills the bars beside the canvas and draws the tree letterboxed into it.
  void DrawFrame(Node& root);
  // The output pixels the last frame drew: the changed areas, or the whole output.
  const std::vector<SDL_Rect>& drawnAreas() const { return drawn_; }

  // The memory surface behind the renderer, when it can change (a window's, after a resize):
  // another surface is drawn whole.
  void SetPixels(SDL_Surface* pixels);
  // The next frame is drawn whole (the window's pixels were lost or are shown anew).
  void RedrawAll() { redrawAll_ = true; }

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
  void DrawMesh(const Mesh& mesh, const Affine& toScreen, SDL_Texture* texture, uint64_t serial, SDL_Color color,
                const PixelFrame* frame);
  // A quad of output points; `snapTexture` draws an unscaled texture pixel for pixel when it fits.
  void DrawQuad(const std::array<MeshVertex, 4>& quad, const Affine& toScreen, SDL_Texture* texture, uint64_t serial,
                SDL_Color color, const PixelFrame* frame, bool snapTexture = false);
  bool OffScreen(const Vec2* points, int count) const;
  // Where this frame's list is to be played.
  std::vector<SDL_Rect> AreasToDraw(const SDL_Rect& output);
  void Play(const std::vector<SDL_Rect>& areas);
  void Run(const DrawCommand& command);
  void FillOpaque(const SDL_Rect& rect, SDL_Color color, const SDL_Rect& clip);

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
  DrawList list_;      // this frame's
  DrawList previous_;  // what the pixels show now
  std::vector<SDL_Rect> drawn_;
  bool redrawAll_ = true;
  SDL_Rect playClip_{0, 0, 0, 0};  // the clip the renderer has while a list plays
};

}  // namespace tp::sdl
