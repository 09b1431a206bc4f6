#pragma once
// Work handed to the main thread from other threads (SDK callbacks), run once per frame.

#include <cstddef>
#include <functional>

namespace tp {

class MainThread {
 public:
  // Safe from any thread.
  static void Post(std::function<void()> action);
  // Runs what was posted so far; called by the frame loop on the main thread.
  static void Drain();
  // Drops what waits without running it (the game has ended; what it refers to is gone).
  static void Discard();
  // How many actions wait for the next drain (safe from any thread).
  static size_t Pending();
  // Called after each Post, on the posting thread: a loop that sleeps until the next event
  // wakes up for the action (the window pushes an event). Set it before other threads post.
  static void SetWakeUp(void (*wakeUp)());
};

}  // namespace tp
