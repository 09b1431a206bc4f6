// The harness's view of the board: where its squares are, and showing a picture as a board.
#include "app/harness_hooks.h"

namespace tp {

std::optional<Vec2> BoardCellCenter(int, int) { return std::nullopt; }

bool ShowPuzzleFile(GameApp&, const std::filesystem::path&, std::string& error) {
  error = "there is no board to show a puzzle on yet";
  return false;
}

}  // namespace tp
