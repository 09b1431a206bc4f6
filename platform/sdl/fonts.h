#pragma once
// The game's typefaces, found through fontconfig and opened once per pixel size, family and
// weight: Quicksand for titles and labels, Inter semi-bold for clue numbers and counters, DejaVu
// Sans for either family where its own is not installed. Without a usable font file the library
// is not ok() and error() says why; nothing crashes.

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "platform/ui.h"

namespace tp::sdl {

// The file fontconfig picks for a pattern such as "DejaVu Sans:bold"; empty with `error` set when
// no font is installed.
std::filesystem::path FindFontFile(const std::string& pattern, std::string& error);

// The file of `family` in a style ("Quicksand", "medium"), or empty when fontconfig would only
// offer another family in its place.
std::filesystem::path FindFamilyFile(const std::string& family, const std::string& style);

// The regular and bold file of each family.
struct FontFiles {
  std::filesystem::path rounded, roundedBold;
  std::filesystem::path legible, legibleBold;
};

class Fonts {
 public:
  // Every family and weight in one file pair (an empty regular path: fontconfig found nothing).
  Fonts(std::filesystem::path regular, std::filesystem::path bold);
  explicit Fonts(FontFiles files);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // The game's families as fontconfig finds them, DejaVu Sans in place of any missing; made on
  // first use.
  static Fonts& Shared();

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  const FontFiles& files() const { return files_; }

  // The face at a pixel size (clamped to a sane range); nullptr when the library is not ok.
  TTF_Font* Get(int pixelSize, bool bold, FontFamily family = FontFamily::Rounded);
  // The advance of the face's widest digit as a fraction of the font size; 0 when not ok.
  float DigitWidth(FontFamily family, bool bold);

 private:
  const std::filesystem::path& File(FontFamily family, bool bold) const;

  FontFiles files_;
  std::string error_;
  bool ttfStarted_ = false;
  std::map<std::tuple<int, bool, FontFamily>, TTF_Font*> open_;
};

// Lets the screens' layout ask the shared fonts how wide digits draw (see text_metrics.h).
void MeasureDigitsWithSharedFonts();

}  // namespace tp::sdl
