#pragma once
// The game's window: portrait 540 × 960 points, resizable, drawn at the full pixel size of
// high-density screens, with a renderer synchronised to the display.

#include <SDL.h>

#include <string>

#include "platform/sdl/letterbox.h"

namespace tp::sdl {

class Window {
 public:
  static constexpr int kStartWidth = 540;
  static constexpr int kStartHeight = 960;

  // Needs SDL's video started. Check ok().
  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // The canvas in window points, where pointer events are reported.
  Letterbox PointLetterbox() const;
  Vec2 PointSize() const;

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::string error_;
};

}  // namespace tp::sdl
