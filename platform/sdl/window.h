#pragma once
// The game's window: portrait, resizable, drawn at the full pixel size of high-density screens,
// with a renderer synchronised to the display. Unless told a size it takes the largest 9:16 size
// that fits the display's usable area (the screen without its panels and the window's own
// frame), centred there, so that its top bar is never off the screen. The window is made once,
// already suited to the renderer that will draw in it, and shown only when that renderer is
// ready, so the desktop never sees it appear twice. Where no graphics card would draw OpenGL
// (gpu_probe.h) the window is drawn in software into its own pixels, and each frame puts on the
// screen only the rectangles that changed.

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/sdl/letterbox.h"

namespace tp::sdl {

// How the window opens.
struct WindowPlacement {
  int width = 0;  // points; 0 × 0: fit the display
  int height = 0;
  bool fullscreen = false;
};

// The largest size of the game's 9:16 shape inside `area`, centred in it, in whole points.
SDL_Rect FitPortrait(const SDL_Rect& area);

class Window {
 public:
  // Where the display cannot say how large it is.
  static constexpr int kFallbackWidth = 540;
  static constexpr int kFallbackHeight = 960;

  // SDL's video has started on a real screen, not on one of its stand-ins without a desktop
  // (offscreen, dummy), where a window would run unseen. Else false, with the driver's name.
  static bool HasDisplay(std::string& driver);

  // Needs SDL's video started. Check ok().
  explicit Window(const WindowPlacement& placement = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // Drawn in software into its own pixels: those pixels (they change when the window is resized),
  // else null.
  bool software() const { return software_; }
  SDL_Surface* Pixels() const;
  // Shows the frame just drawn: in software only `changed`, the rectangles that were drawn.
  void Present(const std::vector<SDL_Rect>& changed);
  // The canvas in window points, where pointer events are reported.
  Letterbox PointLetterbox(Vec2 canvasSize) const;
  Vec2 PointSize() const;
  // Frames per second the window's display shows; 0 when it does not say.
  int RefreshRate() const;
  // Between full screen (the desktop's size, no mode change) and the window it came from.
  void ToggleFullscreen();

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool software_ = false;
  bool warned_ = false;  // a failed update was told once
  std::string error_;
};

}  // namespace tp::sdl
