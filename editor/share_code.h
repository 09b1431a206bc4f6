#pragma once
// Share codes: a made puzzle as a short text a player can copy, send and type back in. A code is
// the letter "T", the puzzle's size and squares packed into URL-safe letters (squares as they are
// or as runs, whichever is shorter), and three letters of checksum, so that a mistyped or cut
// code is refused instead of playing a different picture. A 20 × 20 puzzle takes at most 73
// letters.

#include <optional>
#include <string>
#include <string_view>

#include "editor/editor_picture.h"

namespace editor {

// The picture must have an editor size (IsEditorSize).
std::string EncodeShareCode(const EditorPicture& picture);

// The picture of a code, or nothing with a message for the player in `error`. Spaces and line
// breaks around and inside the code are ignored (codes get wrapped when they are sent).
std::optional<EditorPicture> DecodeShareCode(std::string_view code, std::string& error);

// The messages a refused code gets.
inline constexpr const char* kCodeEmpty = "Enter a puzzle code";
inline constexpr const char* kCodeForeign = "This is not a Tessaplot puzzle code";
inline constexpr const char* kCodeDamaged = "This code is damaged: check it letter by letter";

}  // namespace editor
