#pragma once
// A picture file turned into a drawn picture: brought down to the chosen size and cut at a
// lightness threshold the maker slides; squares darker than the threshold become solid.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/editor_picture.h"

namespace editor {

// The largest picture file accepted, in pixels a side.
inline constexpr int kMaxImportSide = 4096;
// The threshold a new import starts with: a little below mid-grey.
inline constexpr float kDefaultThreshold = 0.5f;

// The lightness of each square of a picture file at one size, kept so that moving the threshold
// needs no second decoding.
struct ImportedLightness {
  int width = 0;
  int height = 0;
  std::vector<float> lightness;  // 0 black … 1 white, rows from the top

  // Solid where a square is darker than `threshold` (0 … 1).
  EditorPicture Cut(float threshold) const;
};

// Nothing, with a message for the player in `error`, for bytes that are not a PNG or JPEG, a
// picture larger than kMaxImportSide a side or one that cannot be decoded. The size must be an
// editor size.
std::optional<ImportedLightness> ImportPicture(std::string_view bytes, int width, int height, std::string& error);
std::optional<ImportedLightness> ImportPictureFile(const std::filesystem::path& file, int width, int height,
                                                   std::string& error);

}  // namespace editor
