#pragma once
// Loading of the game's resources: pictures of a folder (decoded to float RGBA) and sound clips.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace tp {

// A decoded picture. `pixels` holds width × height colours, rows from the BOTTOM row of the
// picture up to the top row, each row left to right (the order the puzzle reader expects).
struct Picture {
  std::string name;  // file name without its extension, e.g. "07a red apple"
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;
};

// A sound clip found in a folder: its name (file name without extension, e.g. "Tile.Tap 1"),
// the file it comes from and its length in seconds. The audio backend loads the samples.
struct SoundClip {
  std::string name;
  std::filesystem::path file;
  float length = 0.0f;
};

class Resources {
 public:
  // Root of the assets ("Sounds/", "packs/", icons, tutorial pictures live below it).
  static void SetRoot(const std::filesystem::path& root);
  static const std::filesystem::path& Root();

  // The largest side of a picture the game reads from its folders (packs, tutorial): far more
  // than a board or a result picture needs, and bounded so that a small file declaring a huge
  // picture is refused before it is decoded.
  static constexpr int kMaxPictureSide = 1024;

  // One PNG file. Logs a warning and returns nothing when the file is missing, is no PNG,
  // declares more than kMaxPictureSide a side, or cannot be decoded.
  static std::optional<Picture> LoadPicture(const std::filesystem::path& file);

  // The names (without extension) of every picture file of a folder, readable or not, sorted
  // byte by byte. A relative folder is taken below Root().
  static std::vector<std::string> PictureNames(const std::filesystem::path& folder);

  // Every picture of a folder, sorted by name. A relative folder is taken below Root().
  // A missing folder gives an empty list (and a warning). A folder is decoded once and then
  // served from memory (pack pictures are decoded while the splash shows).
  static std::vector<Picture> LoadPictures(const std::filesystem::path& folder);

  // Every sound clip (WAV) of a folder, sorted by name. A relative folder is taken below Root().
  static std::vector<SoundClip> LoadSoundClips(const std::filesystem::path& folder);

  // Forgets the decoded folders (a new root, tests).
  static void ClearCache();

 private:
  static std::vector<Picture> DecodePictures(const std::filesystem::path& folder);
};

}  // namespace tp
