#include "app/harness_hooks.h"

namespace tp {

bool WriteScreenshot(GameApp&, const std::filesystem::path&, std::string& error) {
  error = "screenshots are not available in this build";
  return false;
}

}  // namespace tp
