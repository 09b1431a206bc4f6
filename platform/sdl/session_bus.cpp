#include "platform/sdl/session_bus.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tp::sdl {

void SkipSessionBusAutolaunch() {
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr) return;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime != '\0') {
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::path(runtime) / "bus", error)) return;  // libdbus finds it there
  }
  // An address of a kind libdbus does not know: it fails at once instead of launching a bus.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

}  // namespace tp::sdl
