#pragma once
// The page's data folder lives in the browser's IndexedDB: the folder is loaded from it before
// the game starts, and every change to its files is written back at the end of the frame that
// made it, and again when the page is hidden. Writes to IndexedDB run one after the other: a
// change made while one runs goes out in the next, so none is lost.
//
// IndexedDB writes finish only after the page's script has handed them over, which a reload or a
// closed tab can cut short. The files that hold what the player earned (the preference store,
// a few KB) are therefore also copied to localStorage, whose writes are done when they return.
// Each write of the folder counts one generation, stored with both copies; the next visit loads
// whichever copy is newer, so a copy that could not be written (localStorage full) never rolls
// the game back.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tp::web {

class Persistence {
 public:
  // Mounts `folder` on IndexedDB and loads it, `kept` (names in the folder) from their
  // localStorage copies where those are newer; `ready` runs once the files are there.
  static void Load(const std::filesystem::path& folder, std::vector<std::string> kept, std::function<void()> ready);
  // Writes the folder back if any of its files changed since the last write.
  static void FlushIfChanged();
  // Writes it back now (the page is being hidden).
  static void Flush();
  // Another tab took the game over: from now on this page writes nothing, so that it cannot
  // overwrite what the other one stores.
  static void StopWriting();
};

}  // namespace tp::web
