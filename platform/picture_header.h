#pragma once
// What a picture file says about itself before it is decoded: its format and its size. A few
// hundred bytes of PNG may declare a picture of gigabytes, so every picture from outside the game
// is measured here first and refused when it is larger than its use allows.

#include <cstdint>
#include <string_view>

namespace tp {

enum class PictureFormat { Png, Jpeg, Unknown };

struct PictureHeader {
  PictureFormat format = PictureFormat::Unknown;
  int64_t width = 0;   // 0 when the header does not say
  int64_t height = 0;
};

// Reads a PNG header (its first 24 bytes hold the size) or walks a JPEG's markers to its frame
// header. Anything else, or a header cut short, is Unknown.
PictureHeader ReadPictureHeader(std::string_view bytes);

// True when the header declares a size of at least 1 × 1 and at most maxWidth × maxHeight.
bool FitsWithin(const PictureHeader& header, int64_t maxWidth, int64_t maxHeight);

}  // namespace tp
