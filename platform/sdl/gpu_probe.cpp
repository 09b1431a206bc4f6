#include "platform/sdl/gpu_probe.h"

#include <SDL.h>

#include <cstring>
#include <initializer_list>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

namespace tp::sdl {

#if defined(__linux__) && !defined(__EMSCRIPTEN__)

namespace {

// Xlib's own functions, reached through the library SDL has already loaded: the game does not
// link the X library for one question.
struct Xlib {
  using OpenDisplay = void* (*)(const char*);
  using QueryExtension = int (*)(void*, const char*, int*, int*, int*);
  using CloseDisplay = int (*)(void*);
  void* library = nullptr;
  OpenDisplay open = nullptr;
  QueryExtension query = nullptr;
  CloseDisplay close = nullptr;

  Xlib() {
    library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) library = dlopen("libX11.so.6", RTLD_LAZY);
    if (!library) return;
    open = reinterpret_cast<OpenDisplay>(dlsym(library, "XOpenDisplay"));
    query = reinterpret_cast<QueryExtension>(dlsym(library, "XQueryExtension"));
    close = reinterpret_cast<CloseDisplay>(dlsym(library, "XCloseDisplay"));
  }
  ~Xlib() {
    if (library) dlclose(library);
  }
  bool ok() const { return open && query && close; }
};

bool XServerDrawsWithGpu() {
  Xlib x;
  if (!x.ok()) return true;
  void* display = x.open(nullptr);
  if (!display) return true;
  bool gpu = false;
  for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
    int opcode = 0, event = 0, error = 0;
    if (x.query(display, extension, &opcode, &event, &error)) gpu = true;
  }
  x.close(display);
  return gpu;
}

}  // namespace

bool DisplayDrawsWithGpu() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return true;
  return XServerDrawsWithGpu();
}

#else

bool DisplayDrawsWithGpu() { return true; }

#endif

}  // namespace tp::sdl
