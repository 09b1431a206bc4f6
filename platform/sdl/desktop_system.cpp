#include "platform/sdl/desktop_system.h"

#include <SDL.h>

#include "platform/log.h"

namespace tp::sdl {

void DesktopSystem::OpenUrl(const std::string& url) {
  Log::Info("Open URL " + url);
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("The link " + url + " cannot be opened: " + SDL_GetError());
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

void DesktopHaptics::Impact(HapticImpact impact) {
  Log::Info(std::string("Haptic ") + HapticName(impact) + " impact: the desktop has no impact motor");
}

}  // namespace tp::sdl
