// Fonts in the browser: there is no fontconfig, so scripts/web resolves each pattern the game asks
// for on the build machine and puts the file in the page's files as /fonts/<pattern>.ttf, with
// every character outside letters and digits written as '_'.
#include <cctype>
#include <filesystem>
#include <string>

namespace tp::sdl {

std::filesystem::path FindFontFile(const std::string& pattern, std::string& error) {
  std::string name;
  for (char c : pattern) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  std::filesystem::path file = "/fonts/" + name + ".ttf";
  if (!std::filesystem::is_regular_file(file)) {
    error = "no font file " + file.string() + " for '" + pattern + "' in the page's files";
    return {};
  }
  return file;
}

}  // namespace tp::sdl
