// Fonts in the browser: there is no fontconfig, so scripts/web resolves each pattern the game asks
// for on the build machine and puts the file in the page's files as /fonts/<pattern>.ttf, with
// every character outside letters and digits written as '_'. A family with a style is the pattern
// "Family:style=Style"; scripts/web stages it only when the machine has that very family.
#include <cctype>
#include <filesystem>
#include <string>

namespace tp::sdl {

namespace {

std::filesystem::path StagedFile(const std::string& pattern) {
  std::string name;
  for (char c : pattern) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return "/fonts/" + name + ".ttf";
}

}  // namespace

std::filesystem::path FindFamilyFile(const std::string& family, const std::string& style) {
  std::filesystem::path file = StagedFile(style.empty() ? family : family + ":style=" + style);
  return std::filesystem::is_regular_file(file) ? file : std::filesystem::path{};
}

std::filesystem::path FindFontFile(const std::string& pattern, std::string& error) {
  std::filesystem::path file = StagedFile(pattern);
  if (!std::filesystem::is_regular_file(file)) {
    error = "no font file " + file.string() + " for '" + pattern + "' in the page's files";
    return {};
  }
  return file;
}

}  // namespace tp::sdl
