#include "platform/resources.h"

#include <map>

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>

#include "platform/log.h"
#include "platform/picture_header.h"
#include "platform/rgba_surface.h"

namespace tp {
namespace fs = std::filesystem;

namespace {

fs::path& RootPath() {
  static fs::path root;
  return root;
}

fs::path BelowRoot(const fs::path& folder) {
  return folder.is_absolute() ? folder : Resources::Root() / folder;
}

bool HasExtension(const fs::path& file, std::string_view wanted) {
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == wanted;
}

// The regular files of `folder` with the given extension, sorted by file name byte by byte.
std::vector<fs::path> FilesWithExtension(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  std::error_code error;
  fs::directory_iterator it(folder, error);
  if (error) {
    Log::Warning("Resource folder " + folder.string() + " cannot be read: " + error.message());
    return files;
  }
  for (const fs::directory_entry& entry : it) {
    if (entry.is_regular_file(error) && HasExtension(entry.path(), extension)) {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
    return a.stem().string() < b.stem().string();
  });
  return files;
}

// RGBA32 keeps the bytes R, G, B, A in memory order on every machine. The picture's top row
// becomes the last row of `pixels`.
Picture ToPicture(const SDL_Surface& rgba, std::string name) {
  Picture picture;
  picture.name = std::move(name);
  picture.width = rgba.w;
  picture.height = rgba.h;
  picture.pixels.reserve(static_cast<size_t>(rgba.w) * static_cast<size_t>(rgba.h));
  const auto* bytes = static_cast<const uint8_t*>(rgba.pixels);
  for (int row = rgba.h - 1; row >= 0; --row) {
    const uint8_t* p = bytes + static_cast<ptrdiff_t>(row) * rgba.pitch;
    for (int x = 0; x < rgba.w; ++x, p += 4) {
      picture.pixels.push_back(Color::FromBytes(p[0], p[1], p[2], p[3]));
    }
  }
  return picture;
}

}  // namespace

void Resources::SetRoot(const fs::path& root) {
  RootPath() = root;
  ClearCache();
}
const fs::path& Resources::Root() { return RootPath(); }

std::optional<Picture> Resources::LoadPicture(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) {
    Log::Warning("Picture " + file.string() + " not found");
    return std::nullopt;
  }
  // The file is opened once: its size is checked on the bytes read, then they are decoded.
  std::string bytes;
  if (std::ifstream in(file, std::ios::binary); in) bytes.assign(std::istreambuf_iterator<char>(in), {});
  const PictureHeader header = ReadPictureHeader(bytes);
  if (header.format != PictureFormat::Png) {
    Log::Warning("Picture " + file.string() + " is not a PNG picture");
    return std::nullopt;
  }
  if (!FitsWithin(header, kMaxPictureSide, kMaxPictureSide)) {
    Log::Warning("Picture " + file.string() + " declares " + std::to_string(header.width) + " x " +
                 std::to_string(header.height) + " pixels, more than " + std::to_string(kMaxPictureSide) +
                 " a side; it is not read");
    return std::nullopt;
  }
  std::string why;
  const SurfacePtr rgba = DecodeRgbaSurface(bytes, header.format, why);
  if (!rgba) {
    Log::Warning("Picture " + file.string() + " cannot be decoded: " + why);
    return std::nullopt;
  }
  return ToPicture(*rgba, file.stem().string());
}

namespace {
// Folders already decoded: the splash decodes the packs once, the screens read them from here.
std::map<fs::path, std::vector<Picture>>& PictureCache() {
  static std::map<fs::path, std::vector<Picture>> cache;
  return cache;
}
std::map<fs::path, std::vector<SoundClip>>& ClipCache() {
  static std::map<fs::path, std::vector<SoundClip>> cache;
  return cache;
}
}  // namespace

void Resources::ClearCache() {
  PictureCache().clear();
  ClipCache().clear();
}

std::vector<Picture> Resources::LoadPictures(const fs::path& folder) {
  const fs::path resolved = BelowRoot(folder);
  if (auto it = PictureCache().find(resolved); it != PictureCache().end()) return it->second;
  std::vector<Picture> pictures = DecodePictures(resolved);
  if (!pictures.empty()) PictureCache()[resolved] = pictures;
  return pictures;
}

std::vector<std::string> Resources::PictureNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::path& file : FilesWithExtension(BelowRoot(folder), ".png")) names.push_back(file.stem().string());
  return names;
}

std::vector<Picture> Resources::DecodePictures(const fs::path& folder) {
  std::vector<Picture> pictures;
  for (const fs::path& file : FilesWithExtension(folder, ".png")) {
    if (std::optional<Picture> picture = LoadPicture(file)) {
      pictures.push_back(std::move(*picture));
    }
  }
  return pictures;
}

std::vector<SoundClip> Resources::LoadSoundClips(const fs::path& folder) {
  const fs::path resolved = BelowRoot(folder);
  if (auto it = ClipCache().find(resolved); it != ClipCache().end()) return it->second;
  std::vector<SoundClip> clips;
  for (const fs::path& file : FilesWithExtension(resolved, ".wav")) {
    SDL_AudioSpec audioFormat{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &audioFormat, &buffer, &bytes)) {
      Log::Warning("Sound clip " + file.string() + " cannot be read: " + SDL_GetError());
      continue;
    }
    SDL_FreeWAV(buffer);
    const int frameBytes = SDL_AUDIO_BITSIZE(audioFormat.format) / 8 * audioFormat.channels;
    const float length =
        frameBytes > 0 && audioFormat.freq > 0
            ? static_cast<float>(static_cast<double>(bytes) / frameBytes / audioFormat.freq)
            : 0.0f;
    clips.push_back({file.stem().string(), file, length});
  }
  if (!clips.empty()) ClipCache()[resolved] = clips;
  return clips;
}

}  // namespace tp
