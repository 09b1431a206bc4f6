#include "platform/sdl/window.h"

#include <algorithm>
#include <cstring>

#include "platform/log.h"
#include "platform/sdl/gpu_probe.h"

namespace tp::sdl {

namespace {

// The renderer SDL will pick: the one asked for by name, else the first it knows.
std::string ExpectedRenderDriver() {
  if (const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER); asked && *asked) return asked;
  SDL_RendererInfo info;
  if (SDL_GetNumRenderDrivers() > 0 && SDL_GetRenderDriverInfo(0, &info) == 0 && info.name) return info.name;
  return {};
}

// A renderer asked for by name is the one used; else the game draws in software where no
// graphics card would draw OpenGL.
bool ChooseSoftware() {
  if (const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER); asked && *asked)
    return std::strcmp(asked, "software") == 0;
  return !DisplayDrawsWithGpu();
}

// An OpenGL renderer needs an OpenGL window; given a plain one, SDL destroys it and makes it
// again. Ask for the right kind from the start.
Uint32 FlagsForRenderer(const std::string& driver) {
  return driver.rfind("opengl", 0) == 0 ? SDL_WINDOW_OPENGL : 0;
}

// The display's usable area less the frame the window manager puts round the window (known only
// once the window exists, and not on every system).
SDL_Rect ClientArea(SDL_Window* window) {
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
  SDL_Rect area{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(display, &area) != 0 || area.w <= 0 || area.h <= 0) return {0, 0, 0, 0};
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0) {
    area.x += left;
    area.y += top;
    area.w -= left + right;
    area.h -= top + bottom;
  }
  return area;
}

// The window at the size asked for, else fitted to its display and centred in the usable area.
void Place(SDL_Window* window, const WindowPlacement& placement) {
  if (placement.width > 0 && placement.height > 0) {
    SDL_SetWindowSize(window, placement.width, placement.height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    return;
  }
  const SDL_Rect area = ClientArea(window);
  if (area.w <= 0 || area.h <= 0) return;  // the fallback size stays
  const SDL_Rect fit = FitPortrait(area);
  SDL_SetWindowSize(window, fit.w, fit.h);
  SDL_SetWindowPosition(window, fit.x, fit.y);
}

}  // namespace

SDL_Rect FitPortrait(const SDL_Rect& area) {
  // Width from the height, unless that is wider than the area.
  int h = area.h;
  int w = h * 9 / 16;
  if (w > area.w) {
    w = area.w;
    h = w * 16 / 9;
  }
  w = std::max(w, 1);
  h = std::max(h, 1);
  return {area.x + (area.w - w) / 2, area.y + (area.h - h) / 2, w, h};
}

bool Window::HasDisplay(std::string& driver) {
  const char* current = SDL_GetCurrentVideoDriver();
  driver = current ? current : "";
  return !driver.empty() && driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

Window::Window(const WindowPlacement& placement) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Hidden until the renderer exists: should SDL still have to remake the window, the remaking
  // happens out of sight.
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  const auto create = [](Uint32 f) {
    return SDL_CreateWindow("Tessaplot", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFallbackWidth,
                            kFallbackHeight, f);
  };
  software_ = ChooseSoftware();
  // The window's own pixels in memory, put on the screen a rectangle at a time (not through
  // an OpenGL texture, which would bring the rasteriser back).
  if (software_) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  window_ = create(software_ ? flags : flags | FlagsForRenderer(ExpectedRenderDriver()));
  if (!window_) window_ = create(flags);  // no OpenGL on this screen: a renderer that needs none
  if (!window_) {
    error_ = std::string("the window cannot open: ") + SDL_GetError();
    return;
  }
  if (software_) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_)
      Log::Info("Renderer software: no graphics card draws on this display, so only what changes is drawn");
  } else {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  }
  if (!renderer_ && !software_) {
    Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
  }
  if (!renderer_) {
    error_ = std::string("the window has no renderer: ") + SDL_GetError();
    return;
  }
  SDL_RendererInfo info;
  if (!software_ && SDL_GetRendererInfo(renderer_, &info) == 0) Log::Info(std::string("Renderer ") + info.name);
  Place(window_, placement);
  if (placement.fullscreen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_ShowWindow(window_);
  // Some window managers tell the frame's size only once the window is up: fit again with it.
  if (!placement.fullscreen) Place(window_, placement);
}

void Window::ToggleFullscreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    Log::Warning(std::string("Full screen cannot be switched: ") + SDL_GetError());
}

Window::~Window() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

SDL_Surface* Window::Pixels() const { return software_ ? SDL_GetWindowSurface(window_) : nullptr; }

void Window::Present(const std::vector<SDL_Rect>& changed) {
  if (!software_) {
    SDL_RenderPresent(renderer_);
    return;
  }
  if (changed.empty()) return;
  SDL_RenderFlush(renderer_);
  if (SDL_UpdateWindowSurfaceRects(window_, changed.data(), static_cast<int>(changed.size())) != 0 && !warned_) {
    warned_ = true;
    Log::Warning(std::string("The window cannot be updated: ") + SDL_GetError());
  }
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode;
  return SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
}

Vec2 Window::PointSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Letterbox Window::PointLetterbox(Vec2 canvasSize) const {
  const Vec2 size = PointSize();
  return Letterbox::Fit(size.x, size.y, canvasSize);
}

}  // namespace tp::sdl
