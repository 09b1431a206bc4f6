#include "platform/sdl/fonts.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <optional>
#include <system_error>

#include "platform/text_metrics.h"

namespace tp::sdl {

namespace {

constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 1024;
constexpr const char* kInstallHint = " (the font package fonts-dejavu-core provides one)";
// The digit's advance is measured at this size, where rounding to whole pixels no longer shows.
constexpr int kMeasureSize = 512;

#ifndef __EMSCRIPTEN__
std::string FamilyOf(FcPattern* match) {
  FcChar8* family = nullptr;
  if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch && family)
    return reinterpret_cast<const char*>(family);
  return {};
}

// The file of fontconfig's best match for `wanted`, which it takes over; with `family` given, only
// a match of that family.
std::filesystem::path MatchFile(FcPattern* wanted, const std::string& family) {
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, wanted, &result);
  std::filesystem::path file;
  FcChar8* name = nullptr;
  if (match && (family.empty() || FamilyOf(match) == family) &&
      FcPatternGetString(match, FC_FILE, 0, &name) == FcResultMatch && name)
    file = reinterpret_cast<const char*>(name);
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(wanted);
  return file;
}

// The four faces where Debian's fonts-quicksand and fonts-inter put them. When all are there,
// fontconfig is not started at all: reading its configuration and caches is several
// milliseconds on the path to the first frame, for files whose places are known.
std::optional<FontFiles> DebianFontFiles() {
  const FontFiles files{"/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf",
                        "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                        "/usr/share/fonts/opentype/inter/Inter-SemiBold.otf",
                        "/usr/share/fonts/opentype/inter/Inter-Bold.otf"};
  std::error_code error;
  for (const auto& file : {files.rounded, files.roundedBold, files.legible, files.legibleBold})
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  return files;
}

#endif

// The family's own file, else the first fallback's, else DejaVu Sans's.
std::filesystem::path FileOrFallback(std::initializer_list<std::pair<const char*, const char*>> wanted,
                                     const std::filesystem::path& fallback) {
  for (const auto& [family, style] : wanted)
    if (auto file = FindFamilyFile(family, style); !file.empty()) return file;
  return fallback;
}

}  // namespace

// The browser build finds its fonts without fontconfig (platform/web/font_files.cpp).
#ifndef __EMSCRIPTEN__
std::filesystem::path FindFontFile(const std::string& pattern, std::string& error) {
  if (!FcInit()) {
    error = "fontconfig cannot start";
    return {};
  }
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
  if (!wanted) {
    error = "bad font pattern '" + pattern + "'";
    return {};
  }
  const std::filesystem::path file = MatchFile(wanted, "");
  if (file.empty() || !std::filesystem::is_regular_file(file)) {
    error = "no font found for '" + pattern + "'" + kInstallHint;
    return {};
  }
  return file;
}

std::filesystem::path FindFamilyFile(const std::string& family, const std::string& style) {
  if (!FcInit()) return {};
  FcPattern* wanted = FcPatternCreate();
  FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  if (!style.empty()) FcPatternAddString(wanted, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
  // fontconfig always offers something: only the family asked for counts.
  std::filesystem::path file = MatchFile(wanted, family);
  if (!file.empty() && !std::filesystem::is_regular_file(file)) file.clear();
  return file;
}
#endif

Fonts::Fonts(std::filesystem::path regular, std::filesystem::path bold)
    : Fonts(FontFiles{regular, bold, regular, bold}) {}

Fonts::Fonts(FontFiles files) : files_(std::move(files)) {
  if (files_.rounded.empty() || files_.legible.empty()) {
    error_ = std::string("no font found through fontconfig") + kInstallHint;
    return;
  }
  if (TTF_Init() != 0) {
    error_ = std::string("the font renderer cannot start: ") + TTF_GetError();
    return;
  }
  ttfStarted_ = true;
  for (const auto& file : {files_.rounded, files_.roundedBold, files_.legible, files_.legibleBold}) {
    TTF_Font* probe = TTF_OpenFont(file.c_str(), 16);
    if (!probe) {
      error_ = "the font " + file.string() + " cannot be opened: " + TTF_GetError() + kInstallHint;
      return;
    }
    TTF_CloseFont(probe);
  }
}

Fonts::~Fonts() {
  for (auto& [key, font] : open_) TTF_CloseFont(font);
  if (ttfStarted_) TTF_Quit();
}

Fonts& Fonts::Shared() {
  static Fonts fonts = [] {
#ifndef __EMSCRIPTEN__
    if (std::optional<FontFiles> known = DebianFontFiles()) return Fonts(*known);
#endif
    std::string error;
    auto regular = FindFontFile("DejaVu Sans", error);
    auto bold = FindFontFile("DejaVu Sans:bold", error);
    if (bold.empty()) bold = regular;
    FontFiles files;
    // Quicksand's regular weight is thin for small labels; its medium is its own family.
    files.rounded = FileOrFallback({{"Quicksand Medium", ""}, {"Quicksand", "Regular"}}, regular);
    files.roundedBold = FileOrFallback({{"Quicksand", "Bold"}}, bold);
    files.legible = FileOrFallback({{"Inter", "Semi Bold"}, {"Inter SemiBold", ""}}, regular);
    files.legibleBold = FileOrFallback({{"Inter", "Bold"}}, bold);
    return Fonts(files);
  }();
  return fonts;
}

const std::filesystem::path& Fonts::File(FontFamily family, bool bold) const {
  if (family == FontFamily::Legible) return bold ? files_.legibleBold : files_.legible;
  return bold ? files_.roundedBold : files_.rounded;
}

TTF_Font* Fonts::Get(int pixelSize, bool bold, FontFamily family) {
  if (!ok()) return nullptr;
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  auto& font = open_[{pixelSize, bold, family}];
  if (!font) font = TTF_OpenFont(File(family, bold).c_str(), pixelSize);
  return font;
}

float Fonts::DigitWidth(FontFamily family, bool bold) {
  TTF_Font* font = Get(kMeasureSize, bold, family);
  if (!font) return 0.0f;
  int widest = 0;
  for (Uint16 digit = '0'; digit <= '9'; ++digit) {
    int advance = 0;
    if (TTF_GlyphMetrics(font, digit, nullptr, nullptr, nullptr, nullptr, &advance) == 0)
      widest = std::max(widest, advance);
  }
  return static_cast<float>(widest) / static_cast<float>(kMeasureSize);
}

void MeasureDigitsWithSharedFonts() {
  TextMetrics::SetDigitWidthSource([](FontFamily family, bool bold) { return Fonts::Shared().DigitWidth(family, bold); });
}

}  // namespace tp::sdl

#if defined(__SANITIZE_ADDRESS__)
// fontconfig loses a few hundred bytes while it parses its configuration, once per process;
// the leak checker of sanitizer builds is told so instead of failing every run that draws text.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
