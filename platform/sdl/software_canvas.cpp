/*
 * Sets up a memory surface, a software renderer on it and a scene renderer over both, in that
 * order, stopping at the first failure with a message in error_. Without a scene, Draw does
 * nothing, so callers check ok() first. WriteScreenshot takes the whole path for one picture:
 * construct, check, draw, save.
 */
#include "platform/sdl/software_canvas.h"

#include <SDL_image.h>

#include "platform/sdl/fonts.h"

namespace tp::sdl {

namespace {

// The static's initialiser runs IMG_Init on the first call only, however many canvases are made.
void StartImageLibraryOnce() {
  static const bool started = (IMG_Init(IMG_INIT_PNG), true);
  (void)started;
}

}  // namespace

SoftwareCanvas::SoftwareCanvas(int width, int height) {
  StartImageLibraryOnce();
  Fonts& fonts = Fonts::Shared();
  if (!fonts.ok()) {
    error_ = fonts.error();
    return;
  }
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    error_ = std::string("no memory for the picture: ") + SDL_GetError();
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    error_ = std::string("the software renderer cannot start: ") + SDL_GetError();
    return;
  }
  scene_ = std::make_unique<SceneRenderer>(renderer_, fonts, surface_);
}

SoftwareCanvas::~SoftwareCanvas() {
  scene_.reset();  // its textures belong to the renderer
  // The renderer draws into the surface, so the surface is freed last.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareCanvas::Draw(Node& root) {
  if (!scene_) return;
  scene_->DrawFrame(root);
  // SDL may hold draw commands in a queue; presenting flushes them into the surface that SavePng
  // reads.
  SDL_RenderPresent(renderer_);
}

bool SoftwareCanvas::SavePng(const std::filesystem::path& file, std::string& error) const {
  if (!surface_) {
    error = error_;
    return false;
  }
  if (IMG_SavePNG(surface_, file.c_str()) != 0) {
    error = "cannot write " + file.string() + ": " + IMG_GetError();
    return false;
  }
  return true;
}

bool WriteScreenshot(Node& root, const std::filesystem::path& file, std::string& error, int width, int height) {
  SoftwareCanvas canvas(width, height);
  if (!canvas.ok()) {
    error = "cannot draw: " + canvas.error();
    return false;
  }
  canvas.Draw(root);
  return canvas.SavePng(file, error);
}

}  // namespace tp::sdl
