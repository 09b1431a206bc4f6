#pragma once
// The snapshot's "daily" block: {"date", "solved", "streak"} of the daily puzzle, shown on pack
// selection (today) and while the daily puzzle is played (its day).

#include <nlohmann/json.hpp>

namespace tp {

void AddDailySnapshot(nlohmann::json& snapshot);

}  // namespace tp
