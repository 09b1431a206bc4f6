#pragma once
// The order in which pack pictures are sorted: the order of names a person expects, the way a
// phone sorts them — letters without regard to case or accents first (a before B, é beside e),
// then accents, then lower case before upper case. Digits are characters, not numbers: names
// carry leading zeros to sort as numbers would ("02" before "10", but "10" before "9"). Spaces
// and punctuation come before digits, digits before letters.

#include <filesystem>
#include <string_view>

// True when picture name `a` sorts before `b`.
bool PictureNameLess(std::string_view a, std::string_view b);

// The same order for picture files: a picture's name is its file name without the extension, so
// "01a Owl.png" and "01B Owl.png" sort as the game pairs them, "01a" first. Files of one name
// (two extensions) keep the byte order of their whole file names.
bool PictureFileLess(const std::filesystem::path& a, const std::filesystem::path& b);
