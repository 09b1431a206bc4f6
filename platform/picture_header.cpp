#include "platform/picture_header.h"

namespace tp {

namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
  uint32_t value = 0;
  for (size_t i = 0; i < count; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

PictureHeader PngHeader(std::string_view bytes) {
  // Signature, then the IHDR chunk: length, "IHDR", width, height.
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return {};
  return {PictureFormat::Png, BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

// The start-of-frame markers C0 to CF, except C4 (Huffman tables), C8 (reserved) and CC
// (arithmetic coding conditions), carry the size.
bool IsFrameMarker(uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

PictureHeader JpegHeader(std::string_view bytes) {
  size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (static_cast<uint8_t>(bytes[at]) != 0xFF) return {};
    const uint8_t marker = static_cast<uint8_t>(bytes[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {  // no length
      at += 2;
      continue;
    }
    const size_t length = BigEndian(bytes, at + 2, 2);
    if (length < 2) return {};
    if (IsFrameMarker(marker)) {
      // Length, precision, height, width.
      if (at + 9 > bytes.size()) return {};
      return {PictureFormat::Jpeg, BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    }
    if (marker == 0xD9 || marker == 0xDA) return {};  // the picture data starts with no frame header
    at += 2 + length;
  }
  return {};
}

}  // namespace

PictureHeader ReadPictureHeader(std::string_view bytes) {
  if (bytes.starts_with(kPngSignature)) return PngHeader(bytes);
  if (bytes.size() >= 3 && static_cast<uint8_t>(bytes[0]) == 0xFF && static_cast<uint8_t>(bytes[1]) == 0xD8 &&
      static_cast<uint8_t>(bytes[2]) == 0xFF)
    return JpegHeader(bytes);
  return {};
}

bool FitsWithin(const PictureHeader& header, int64_t maxWidth, int64_t maxHeight) {
  return header.width >= 1 && header.height >= 1 && header.width <= maxWidth && header.height <= maxHeight;
}

}  // namespace tp
