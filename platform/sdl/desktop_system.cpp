#include "platform/sdl/desktop_system.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <thread>
#include <utility>

#include "platform/log.h"
#include "platform/main_thread.h"

extern char** environ;

namespace tp::sdl {

namespace {

// The desktop's link opener, given the link as its one argument (no shell reads it); its exit
// status, or −1 when it could not be started.
int RunLinkOpener(const std::string& url) {
  std::string program = "xdg-open";
  std::string link = url;
  char* argv[] = {program.data(), link.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// SDL hands a link to the desktop without waiting for the answer, so a link that no browser or
// mail program takes would fail unseen. The opener runs here instead, waited for off the main
// thread (a browser it starts may keep it a while); a failure comes back to the main thread.
void DesktopSystem::OpenUrl(const std::string& url) {
  Log::Info("Open URL " + url);
  std::thread([url, failed = onOpenUrlFailed] {
    const int status = RunLinkOpener(url);
    if (status == 0) return;
    MainThread::Post([url, failed, status] {
      Log::Warning("The link " + url + " cannot be opened: " +
                   (status < 0 ? std::string("the desktop has no link opener (xdg-open)")
                               : "xdg-open ended with status " + std::to_string(status)));
      if (failed) failed(url);
    });
  }).detach();
}

void DesktopSystem::SetClipboardText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning(std::string("The clipboard cannot be set: ") + SDL_GetError());
}

std::string DesktopSystem::ClipboardText() {
  char* text = SDL_GetClipboardText();
  std::string result = text ? text : "";
  SDL_free(text);
  return result;
}

void DesktopSystem::ShareText(const std::string& text) {
  SetClipboardText(text);
  Log::Info("Share: the text is on the clipboard");
}

// Said once: every painted square asks for an impact.
void DesktopHaptics::Impact(HapticImpact impact) {
  if (std::exchange(told_, true)) return;
  Log::Info(std::string("Haptic ") + HapticName(impact) + " impact: the desktop has no impact motor");
}

}  // namespace tp::sdl
