#pragma once
// The harness's view of the board beyond the hooks: its part of the snapshot.

#include <nlohmann/json.hpp>
#include <optional>

namespace tp {

class Scene;

// The snapshot's "board": size, status letters, clues, satisfied numbers and complete lines;
// nothing before a board with a puzzle exists.
std::optional<nlohmann::json> BoardSnapshot(Scene& scene);

}  // namespace tp
