#pragma once
// Work handed to the main thread from other threads (SDK callbacks), run once per frame.

#include <functional>

namespace tp {

class MainThread {
 public:
  // Safe from any thread.
  static void Post(std::function<void()> action);
  // Runs what was posted so far; called by the frame loop on the main thread.
  static void Drain();
};

}  // namespace tp
