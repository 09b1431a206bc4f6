// A picture from outside the game: a promotion picture as downloaded, and the same bytes as a
// puzzle picture read into a board with its clues.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/log.h"
#include "platform/picture_decode.h"
#include "platform/picture_header.h"
#include "puzzle/picture_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tp::Log::SetEcho(false);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  tp::ReadPictureHeader(bytes);
  std::string error;
  const auto picture = tp::DecodePicture(bytes, "07a Fuzzed. fuzz", error);
  if (picture && picture->width <= kMaxBoardSide && picture->height <= kMaxBoardSide) {
    const PictureData puzzle(*picture);
    for (int32_t x = 0; x < puzzle.size.x; ++x) puzzle.GetRowMap(x, false);
    for (int32_t y = 0; y < puzzle.size.y; ++y) puzzle.GetRowMap(y, true);
    puzzle.Id();
  }
  tp::Log::TakeWarnings();
  return 0;
}
