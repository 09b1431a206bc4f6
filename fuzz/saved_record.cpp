// A saved attempt as the store hands it back: the record and its board state map, for a board
// whose size the first two bytes give.
#include <cstddef>
#include <cstdint>
#include <string>

#include "play/saved_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const tp::Vec2i board{data[0] % 41, data[1] % 41};
  const std::string record(reinterpret_cast<const char*>(data + 2), size - 2);
  if (const auto saved = SavedGame::Parse(record, board)) {
    SavedGame::Format(saved->liveBalance, saved->durationSeconds, saved->hintBalance, saved->stateMap,
                      saved->IsHeartless());
  }
  return 0;
}
