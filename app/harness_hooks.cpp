#include "app/harness_hooks.h"

#include "app/game_app.h"
#include "platform/sdl/software_canvas.h"

namespace tp {

bool WriteScreenshot(GameApp& app, const std::filesystem::path& file, std::string& error) {
  const ScreenSize screen = app.options().screen;
  return sdl::WriteScreenshot(app.scene().root(), file, error, screen.width, screen.height);
}

}  // namespace tp
