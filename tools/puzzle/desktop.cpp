#include "tools/puzzle/desktop.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace tp::puzzletool {

// The SDL functions the export uses, looked up in the library at run time.
struct Desktop::Sdl {
  int (*Init)(Uint32) = nullptr;
  void (*Quit)() = nullptr;
  const char* (*GetError)() = nullptr;
  const char* (*GetCurrentVideoDriver)() = nullptr;
  int (*SetClipboardText)(const char*) = nullptr;
  char* (*GetClipboardText)() = nullptr;
  void (*Free)(void*) = nullptr;
  int (*OpenURL)(const char*) = nullptr;
  Uint32 (*GetTicks)() = nullptr;
  int (*PollEvent)(SDL_Event*) = nullptr;
  void (*Delay)(Uint32) = nullptr;
  bool started = false;
};

namespace {

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

}  // namespace

Desktop::~Desktop() {
  if (sdl_ != nullptr && sdl_->started) sdl_->Quit();
  delete sdl_;
  if (library_ != nullptr) dlclose(library_);
}

bool Desktop::Start(std::string& why) {
  if (sdl_ != nullptr && sdl_->started) return true;
  if (library_ == nullptr) library_ = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (library_ == nullptr) {
    const char* error = dlerror();
    why = std::string("SDL cannot be loaded: ") + (error ? error : "unknown error");
    return false;
  }
  if (sdl_ == nullptr) sdl_ = new Sdl;
  Sdl& s = *sdl_;
  if (!Find(library_, "SDL_Init", s.Init) || !Find(library_, "SDL_Quit", s.Quit) ||
      !Find(library_, "SDL_GetError", s.GetError) ||
      !Find(library_, "SDL_GetCurrentVideoDriver", s.GetCurrentVideoDriver) ||
      !Find(library_, "SDL_SetClipboardText", s.SetClipboardText) ||
      !Find(library_, "SDL_GetClipboardText", s.GetClipboardText) || !Find(library_, "SDL_free", s.Free) ||
      !Find(library_, "SDL_OpenURL", s.OpenURL) || !Find(library_, "SDL_GetTicks", s.GetTicks) ||
      !Find(library_, "SDL_PollEvent", s.PollEvent) || !Find(library_, "SDL_Delay", s.Delay)) {
    why = "the SDL library lacks the clipboard or URL functions";
    return false;
  }
  if (s.Init(SDL_INIT_VIDEO) != 0) {
    why = s.GetError();
    return false;
  }
  const char* driver = s.GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  if (name.empty() || name == "dummy" || name == "offscreen" || name == "evdev") {
    why = "the video driver \"" + name + "\" has no desktop";
    s.Quit();
    return false;
  }
  s.started = true;
  return true;
}

void Desktop::Stop() {
  if (sdl_ != nullptr && sdl_->started) {
    sdl_->Quit();
    sdl_->started = false;
  }
}

// On X11 the clipboard is not a store: the program that copied serves the text to whoever pastes,
// for as long as it runs. So the text is handed to a small holder process, which outlives the
// tool and serves the text until another program puts something else on the clipboard. It
// reports over a pipe whether it took the clipboard: "K", or "E" and the reason.
bool Desktop::CopyText(const std::string& text, std::string& why) {
  if (!Start(why)) return false;
  Stop();  // the holder talks to the display over a connection of its own
  int report[2];
  if (pipe(report) != 0) {
    why = "no pipe to the clipboard holder";
    return false;
  }
  const pid_t child = fork();
  if (child < 0) {
    close(report[0]);
    close(report[1]);
    why = "the clipboard holder cannot be started";
    return false;
  }
  if (child == 0) {
    close(report[0]);
    // A second fork leaves the holder to init, so the tool never has to wait for it.
    if (fork() == 0) HoldClipboard(text, report[1]);
    _exit(0);
  }
  close(report[1]);
  waitpid(child, nullptr, 0);
  std::string answer;
  char buffer[256];
  for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<size_t>(n));
  close(report[0]);
  if (answer == "K") return true;
  why = answer.size() > 1 && answer[0] == 'E' ? answer.substr(1) : "the clipboard holder ended before it took the clipboard";
  return false;
}

void Desktop::HoldClipboard(const std::string& text, int reportFd) {
  setsid();  // no terminal's hang-up ends it
  const int devNull = open("/dev/null", O_RDWR);
  for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(devNull, fd);  // nobody waits on its output
  const auto tell = [reportFd](const std::string& message) {
    [[maybe_unused]] const ssize_t written = write(reportFd, message.data(), message.size());
    close(reportFd);
  };
  std::string why;
  if (!Start(why)) {
    tell("E" + why);
    _exit(1);
  }
  if (sdl_->SetClipboardText(text.c_str()) != 0) {
    tell(std::string("E") + sdl_->GetError());
    _exit(1);
  }
  tell("K");
  // Serve paste requests (SDL answers them while it reads events) until the clipboard holds
  // something else.
  constexpr Uint32 kCheckEveryMs = 500;
  Uint32 nextCheck = sdl_->GetTicks() + kCheckEveryMs;
  for (;;) {
    SDL_Event event;
    while (sdl_->PollEvent(&event)) {
    }
    sdl_->Delay(20);
    if (sdl_->GetTicks() < nextCheck) continue;
    nextCheck = sdl_->GetTicks() + kCheckEveryMs;
    char* now = sdl_->GetClipboardText();
    const bool ours = now != nullptr && text == now;
    if (now != nullptr) sdl_->Free(now);
    if (!ours) break;
  }
  Stop();
  _exit(0);
}

bool Desktop::OpenUrl(const std::string& url, std::string& why) {
  if (!Start(why)) return false;
  if (sdl_->OpenURL(url.c_str()) != 0) {
    why = sdl_->GetError();
    return false;
  }
  return true;
}

}  // namespace tp::puzzletool
