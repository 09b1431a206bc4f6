#pragma once
// The packs of made puzzles: "mine" (My puzzles) and "shared" (a puzzle entered as a code).
// They play like any pack but sit outside the catalogue: they earn no stars and no coins.

#include <string_view>

namespace editor {

inline constexpr const char* kMinePackId = "mine";
inline constexpr const char* kSharedPackId = "shared";

inline bool IsMadePuzzlePack(std::string_view packId) { return packId == kMinePackId || packId == kSharedPackId; }

}  // namespace editor
