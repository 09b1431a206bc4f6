/*
 * Turns picture bytes into one lightness value per square, and those values into solid and empty
 * squares. A file is measured, read whole and then treated like bytes in memory: the header is
 * checked first, and only a known format goes on to decoding. A failure at any step ends the
 * import with a message.
 */
#include "editor/picture_import.h"

#include <fstream>
#include <iterator>

#include "platform/picture_header.h"
#include "platform/picture_lightness.h"

namespace editor {

EditorPicture ImportedLightness::Cut(float threshold) const {
  EditorPicture picture(width, height);
  // The comparison is strict: at 0.5 a square of 0.49 turns solid and one of exactly 0.5 stays
  // empty.
  for (size_t i = 0; i < lightness.size(); ++i) picture.cells[i] = lightness[i] < threshold;
  return picture;
}

std::optional<ImportedLightness> ImportPicture(std::string_view bytes, int width, int height, std::string& error) {
  if (tp::ReadPictureHeader(bytes).format == tp::PictureFormat::Unknown) {
    error = "This file is not a PNG or JPEG picture";
    return std::nullopt;
  }
  std::string reason;
  std::optional<std::vector<float>> cells = tp::DecodeLightnessGrid(bytes, width, height, kMaxImportSide, reason);
  if (!cells) {
    // The decoder's reason is recognised by its first word, so this test depends on that wording.
    error = reason.starts_with("larger")
                ? "This picture is larger than " + std::to_string(kMaxImportSide) + " pixels a side"
                : "This picture cannot be read";
    return std::nullopt;
  }
  return ImportedLightness{width, height, std::move(*cells)};
}

std::optional<ImportedLightness> ImportPictureFile(const std::filesystem::path& file, int width, int height,
                                                   std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "This file cannot be opened";
    return std::nullopt;
  }
  // A picture of 4096 × 4096 fits in far less; anything bigger is no picture to draw from.
  constexpr std::streamoff kMaxFileBytes = 64 << 20;
  in.seekg(0, std::ios::end);
  if (in.tellg() > kMaxFileBytes) {
    error = "This picture is larger than " + std::to_string(kMaxImportSide) + " pixels a side";
    return std::nullopt;
  }
  in.seekg(0);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ImportPicture(bytes, width, height, error);
}

}  // namespace editor
