#pragma once
// The game's typeface, found through fontconfig and opened once per pixel size and weight.
// Without a usable font file the library is not ok() and error() says why; nothing crashes.

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace tp::sdl {

// The file fontconfig picks for a pattern such as "DejaVu Sans:bold"; empty with `error` set when
// no font is installed.
std::filesystem::path FindFontFile(const std::string& pattern, std::string& error);

class Fonts {
 public:
  // An empty regular path means fontconfig found nothing.
  Fonts(std::filesystem::path regular, std::filesystem::path bold);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // DejaVu Sans (regular and bold) as fontconfig finds it; made on first use.
  static Fonts& Shared();

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  // The face at a pixel size (clamped to a sane range); nullptr when the library is not ok.
  TTF_Font* Get(int pixelSize, bool bold);

 private:
  std::filesystem::path regular_;
  std::filesystem::path bold_;
  std::string error_;
  bool ttfStarted_ = false;
  std::map<std::pair<int, bool>, TTF_Font*> open_;
};

}  // namespace tp::sdl
