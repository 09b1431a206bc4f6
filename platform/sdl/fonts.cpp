#include "platform/sdl/fonts.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>

namespace tp::sdl {

namespace {

constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 1024;
constexpr const char* kInstallHint = " (the font package fonts-dejavu-core provides one)";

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
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, wanted, &result);
  std::filesystem::path file;
  FcChar8* name = nullptr;
  if (match && FcPatternGetString(match, FC_FILE, 0, &name) == FcResultMatch && name)
    file = reinterpret_cast<const char*>(name);
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(wanted);
  if (file.empty() || !std::filesystem::is_regular_file(file)) {
    error = "no font found for '" + pattern + "'" + kInstallHint;
    return {};
  }
  return file;
}
#endif

Fonts::Fonts(std::filesystem::path regular, std::filesystem::path bold)
    : regular_(std::move(regular)), bold_(std::move(bold)) {
  if (regular_.empty()) {
    error_ = std::string("no font found through fontconfig") + kInstallHint;
    return;
  }
  if (TTF_Init() != 0) {
    error_ = std::string("the font renderer cannot start: ") + TTF_GetError();
    return;
  }
  ttfStarted_ = true;
  for (const auto& file : {regular_, bold_}) {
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
    std::string error;
    auto regular = FindFontFile("DejaVu Sans", error);
    auto bold = FindFontFile("DejaVu Sans:bold", error);
    if (bold.empty()) bold = regular;
    return Fonts(regular, bold);
  }();
  return fonts;
}

TTF_Font* Fonts::Get(int pixelSize, bool bold) {
  if (!ok()) return nullptr;
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  auto& font = open_[{pixelSize, bold}];
  if (!font) font = TTF_OpenFont((bold ? bold_ : regular_).c_str(), pixelSize);
  return font;
}

}  // namespace tp::sdl

#if defined(__SANITIZE_ADDRESS__)
// fontconfig loses a few hundred bytes while it parses its configuration, once per process;
// the leak checker of sanitizer builds is told so instead of failing every run that draws text.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
