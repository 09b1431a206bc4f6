#pragma once
// Files the player drops on the window (the desktop's way to hand a picture to the game). The
// screen that takes files sets the handler; without one, a dropped file is ignored.

#include <functional>
#include <string>

namespace tp {

class DroppedFiles {
 public:
  using Handler = std::function<void(const std::string& path)>;
  static void SetHandler(Handler handler);
  // Called by the backend, on the main thread.
  static void Drop(const std::string& path);
};

}  // namespace tp
