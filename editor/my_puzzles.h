#pragma once
// "My puzzles": the puzzles a player made or saved from a code, by name, kept in the player's
// preference store under "myPuzzles" as a JSON list of {"name", "code"}.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/editor_picture.h"

namespace editor {

struct SavedPuzzle {
  std::string name;
  std::string code;
};

class MyPuzzles {
 public:
  static constexpr const char* kKey = "myPuzzles";
  // Letters a name may have (UTF-8 characters, after trimming spaces).
  static constexpr size_t kMaxNameLength = 24;
  static constexpr size_t kMaxPuzzles = 200;

  // The stored list; entries whose code no longer reads are left out.
  static std::vector<SavedPuzzle> List();
  static std::optional<EditorPicture> Picture(size_t index);

  // Each returns an empty string on success, else a message for the player, and then changes
  // nothing. `index` past the end adds a new puzzle; otherwise that puzzle is replaced.
  static std::string Save(size_t index, const std::string& name, const EditorPicture& picture);
  static void Delete(size_t index);

  // The name as it is stored (spaces trimmed), or nothing with a message in `error`.
  static std::optional<std::string> CheckName(const std::string& name, std::string& error);

  // Counts the changes this run made, so that a screen can tell when to look again.
  static uint64_t Revision() { return revision_; }

 private:
  static void Store(const std::vector<SavedPuzzle>& puzzles);
  static inline uint64_t revision_ = 0;
};

}  // namespace editor
