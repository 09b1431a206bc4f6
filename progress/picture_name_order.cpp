#include "progress/picture_name_order.h"

#include <cstdint>
#include <vector>

namespace {

// How one character sorts, level by level: what it is (its letter without case or accent),
// then its accent, then its case.
struct Weights {
  uint32_t primary = 0;
  uint32_t secondary = 0;
  uint32_t tertiary = 0;
};

enum Group : uint32_t { kSpace = 1, kPunctuation, kDigit, kLetter, kOther };

constexpr uint32_t Primary(Group group, uint32_t value) { return group << 24 | value; }

// One code point from UTF-8 text; a stray byte stands for itself.
char32_t NextCodePoint(std::string_view text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length == 1 || i + static_cast<size_t>(length) > text.size()) return byte(i++);
  char32_t cp = lead & (0x3F >> (length - 1));
  for (int k = 1; k < length; ++k) {
    if ((byte(i + static_cast<size_t>(k)) & 0xC0) != 0x80) return byte(i++);
    cp = cp << 6 | (byte(i + static_cast<size_t>(k)) & 0x3F);
  }
  i += static_cast<size_t>(length);
  return cp;
}

// The Latin-1 letters À…ÿ by their base letter; '*' marks the two signs × and ÷, '~' the thorn,
// which sorts after z.
constexpr std::string_view kLatin1Base = "aaaaaaaceeeeiiiidnooooo*ouuuuy~saaaaaaaceeeeiiiidnooooo*ouuuuy~y";

Weights WeightsOf(char32_t c) {
  if (c < 0x80) {
    if (c >= 'a' && c <= 'z') return {Primary(kLetter, c), 0, 0};
    if (c >= 'A' && c <= 'Z') return {Primary(kLetter, c - 'A' + 'a'), 0, 1};
    if (c >= '0' && c <= '9') return {Primary(kDigit, c), 0, 0};
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') return {Primary(kSpace, c), 0, 0};
    return {Primary(kPunctuation, c), 0, 0};
  }
  if (c >= 0xC0 && c <= 0xFF) {
    const char base = kLatin1Base[c - 0xC0];
    const uint32_t upper = c < 0xE0 && c != 0xDF ? 1 : 0;
    if (base == '*') return {Primary(kPunctuation, c), 0, 0};
    if (base == '~') return {Primary(kLetter, 'z' + 1), 0, upper};
    return {Primary(kLetter, static_cast<uint32_t>(base)), (c - 0xC0) % 0x20 + 1, upper};
  }
  return {Primary(kOther, c), 0, 0};
}

std::vector<Weights> WeightsOf(std::string_view text) {
  std::vector<Weights> weights;
  weights.reserve(text.size());
  for (size_t i = 0; i < text.size();) weights.push_back(WeightsOf(NextCodePoint(text, i)));
  return weights;
}

// Compares two names on one level; a name that is a prefix of the other sorts first.
template <class Level>
int CompareLevel(const std::vector<Weights>& a, const std::vector<Weights>& b, Level level) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const uint32_t x = level(a[i]), y = level(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

}  // namespace

bool PictureNameLess(std::string_view a, std::string_view b) {
  const std::vector<Weights> x = WeightsOf(a), y = WeightsOf(b);
  if (int c = CompareLevel(x, y, [](const Weights& w) { return w.primary; })) return c < 0;
  if (int c = CompareLevel(x, y, [](const Weights& w) { return w.secondary; })) return c < 0;
  if (int c = CompareLevel(x, y, [](const Weights& w) { return w.tertiary; })) return c < 0;
  return a < b;  // names that differ only in what sorting ignores still get one fixed order
}

bool PictureFileLess(const std::filesystem::path& a, const std::filesystem::path& b) {
  const std::string stemA = a.stem().string(), stemB = b.stem().string();
  if (PictureNameLess(stemA, stemB)) return true;
  if (PictureNameLess(stemB, stemA)) return false;
  return a.filename().string() < b.filename().string();
}
