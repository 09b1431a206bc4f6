#include "presentation/extension_methods.h"

#include <array>
#include <cctype>

namespace {

// Names whose capitals are part of the name.
constexpr std::array<const char*, 3> kKeptNames = {"DNA Researcher", "CN Tower", "OK Hand"};

bool StartsWord(const std::string& text, size_t i) {
  if (i == 0) return true;
  const unsigned char before = static_cast<unsigned char>(text[i - 1]);
  return std::isspace(before) || before == '-';
}

}  // namespace

std::string ExtensionMethods::ToTitleCase(const std::string& str) {
  std::string title = str;
  for (size_t i = 0; i < title.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(title[i]);
    title[i] = static_cast<char>(StartsWord(title, i) ? std::toupper(c) : std::tolower(c));
  }
  return title;
}

std::string ExtensionMethods::GetNameOfLevel(const std::string& s) {
  const size_t space = s.find(' ');
  const std::string rest = space == std::string::npos ? s : s.substr(space + 1);
  for (const char* kept : kKeptNames)
    if (rest == kept) return rest;
  return ToTitleCase(rest);
}
