#pragma once
// The screens' shared toolbox. So far: the display names of level pictures, as the level list and
// the level complete screen show them; the panel slides and fades join it with the screens.

#include <string>

class ExtensionMethods {
 public:
  // The picture name without its sort prefix (everything up to and including the first space),
  // in title case — except the names that keep their own capitals.
  static std::string GetNameOfLevel(const std::string& s);
  // Lower case, then the first letter of every word in upper case.
  static std::string ToTitleCase(const std::string& str);
};
