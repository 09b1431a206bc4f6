#pragma once
// The page's data folder lives in the browser's IndexedDB: the folder is loaded from it before
// the game starts, and every change to its files is written back at the end of the frame that
// made it, and again when the page is hidden, so nothing the player earned is lost on reload.

#include <filesystem>
#include <functional>
#include <string>

namespace tp::web {

class Persistence {
 public:
  // Mounts `folder` on IndexedDB and loads it; `ready` runs once its files are there.
  static void Load(const std::filesystem::path& folder, std::function<void()> ready);
  // Writes the folder back if any of its files changed since the last write.
  static void FlushIfChanged();
  // Writes it back now (the page is being hidden).
  static void Flush();
};

}  // namespace tp::web
