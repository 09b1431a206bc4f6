#pragma once
// The scene drawn without a display: SDL's software renderer on a memory surface, as the
// script harness's screenshots and the drawing benchmark use it.

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/sdl/scene_renderer.h"

namespace tp {
class Node;
}

namespace tp::sdl {

class SoftwareCanvas {
 public:
  // A target of this many pixels (the screen: 1080 × 1920).
  SoftwareCanvas(int width = 1080, int height = 1920);
  ~SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  // False with error() when the surface, the renderer or the font is missing.
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  void Draw(Node& root);
  SDL_Surface* surface() const { return surface_; }
  bool SavePng(const std::filesystem::path& file, std::string& error) const;
  const SceneRenderer& renderer() const { return *scene_; }
  SceneRenderer& renderer() { return *scene_; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> scene_;
  std::string error_;
};

// Draws the tree into a PNG of a screen this many pixels in size, the canvas letterboxed on it.
// False with a message when it cannot.
bool WriteScreenshot(Node& root, const std::filesystem::path& file, std::string& error, int width = 1080,
                     int height = 1920);

}  // namespace tp::sdl
