/*
 * Packs a picture into text and back. Encoding writes the sides and a form bit, then the squares,
 * once in each form, and wraps the shorter result between the leading letter and a checksum.
 * Decoding strips blanks and checks letters, length and checksum before it reads a single bit.
 * Writer and reader must agree on the order of the fields and on the highest bit coming first.
 */
#include "editor/share_code.h"

#include <cstdint>
#include <vector>

namespace editor {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr char kMagic = 'T';
constexpr int kSideBits = 5;  // sides 5 … 30 stored as 0 … 25
constexpr int kChecksumLetters = 3;

// Bits written first to last, six to a letter.
class BitWriter {
 public:
  // Put(6, 5) appends 0, 0, 1, 1, 0.
  void Put(uint32_t value, int bits) {
    for (int i = bits - 1; i >= 0; --i) bits_.push_back(((value >> i) & 1u) != 0);
  }
  // A run length of at least 1, Elias-gamma style: as many zeros as it has bits after the first,
  // then the bits.
  void PutRun(uint32_t run) {
    // For run 5 (binary 101) width becomes 2, so 00 and then 101 are written; run 1 takes the
    // single bit 1.
    int width = 0;
    while ((run >> (width + 1)) != 0) ++width;
    Put(0, width);
    Put(run, width + 1);
  }
  size_t Size() const { return bits_.size(); }
  std::string Letters() const {
    std::string out;
    // Bits past the end count as zeros, which fills the last letter: 37 bits make 7 letters, the
    // last with five zeros.
    for (size_t i = 0; i < bits_.size(); i += 6) {
      unsigned value = 0;
      for (size_t j = i; j < i + 6; ++j) value = (value << 1) | (j < bits_.size() && bits_[j] ? 1u : 0u);
      out.push_back(kAlphabet[value]);
    }
    return out;
  }

 private:
  std::vector<bool> bits_;
};

class BitReader {
 public:
  // The letters must all be in the alphabet: for another one, find gives npos, whose low six bits
  // would read as the last letter.
  explicit BitReader(std::string_view letters) {
    for (char c : letters) {
      const size_t value = kAlphabet.find(c);
      for (int i = 5; i >= 0; --i) bits_.push_back(((value >> i) & 1u) != 0);
    }
  }
  bool Get(int bits, uint32_t& value) {
    value = 0;
    for (int i = 0; i < bits; ++i) {
      if (next_ >= bits_.size()) return false;
      value = (value << 1) | (bits_[next_++] ? 1u : 0u);
    }
    return true;
  }
  // The first 1 after the zeros is the run's own top bit: 00101 gives width 2, rest 1 and the run
  // 4 + 1 = 5.
  bool GetRun(uint32_t& run) {
    int width = 0;
    uint32_t bit = 0;
    while (true) {
      if (!Get(1, bit)) return false;
      if (bit != 0) break;
      // Bounds the shift below. The longest run, 900 squares, needs only 9 zeros.
      if (++width > 16) return false;
    }
    uint32_t rest = 0;
    if (!Get(width, rest)) return false;
    run = (1u << width) | rest;
    return true;
  }
  // Only the zero padding of the last letter may be left.
  bool AtEnd() const {
    for (size_t i = next_; i < bits_.size(); ++i)
      if (bits_[i]) return false;
    // A whole spare letter is refused even when it is all zeros.
    return bits_.size() - next_ < 6;
  }

 private:
  std::vector<bool> bits_;
  size_t next_ = 0;
};

// FNV-1a over the letters, folded to 18 bits: three letters of the alphabet.
std::string Checksum(std::string_view letters) {
  uint32_t hash = 2166136261u;
  for (char c : letters) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 16777619u;
  }
  // Folds the top 14 bits onto the low ones, so that they still count after the mask.
  hash = (hash ^ (hash >> 18)) & 0x3FFFFu;
  std::string out;
  for (int i = kChecksumLetters - 1; i >= 0; --i) out.push_back(kAlphabet[(hash >> (6 * i)) & 63u]);
  return out;
}

// Both forms share these 11 bits. A side below kMinSide would wrap in the unsigned cast, hence the
// need for an editor size.
BitWriter Header(const EditorPicture& picture, bool asRuns) {
  BitWriter bits;
  bits.Put(static_cast<uint32_t>(picture.width - kMinSide), kSideBits);
  bits.Put(static_cast<uint32_t>(picture.height - kMinSide), kSideBits);
  bits.Put(asRuns ? 1 : 0, 1);
  return bits;
}

BitWriter AsSquares(const EditorPicture& picture) {
  BitWriter bits = Header(picture, false);
  for (bool solid : picture.cells) bits.Put(solid ? 1 : 0, 1);
  return bits;
}

// Colours alternate, so only the first is stored: solid, solid, empty becomes 1, run 2, run 1. The
// picture needs at least one square for front().
BitWriter AsRuns(const EditorPicture& picture) {
  BitWriter bits = Header(picture, true);
  bits.Put(picture.cells.front() ? 1 : 0, 1);
  uint32_t run = 0;
  bool current = picture.cells.front();
  for (bool solid : picture.cells) {
    if (solid != current) {
      bits.PutRun(run);
      run = 0;
      current = solid;
    }
    ++run;
  }
  // The last run ends with the picture and not at a change of colour, so the loop has not written
  // it.
  bits.PutRun(run);
  return bits;
}

bool ReadSquares(BitReader& bits, EditorPicture& picture) {
  for (size_t i = 0; i < picture.cells.size(); ++i) {
    uint32_t bit = 0;
    if (!bits.Get(1, bit)) return false;
    picture.cells[i] = bit != 0;
  }
  return true;
}

bool ReadRuns(BitReader& bits, EditorPicture& picture) {
  uint32_t first = 0;
  if (!bits.Get(1, first)) return false;
  bool current = first != 0;
  size_t filled = 0;
  while (filled < picture.cells.size()) {
    uint32_t run = 0;
    // Refused before the fill, which would otherwise write past the last square.
    if (!bits.GetRun(run) || run > picture.cells.size() - filled) return false;
    for (uint32_t i = 0; i < run; ++i) picture.cells[filled++] = current;
    current = !current;
  }
  return true;
}

std::string WithoutSpaces(std::string_view code) {
  std::string out;
  for (char c : code)
    if (c != ' ' && c != '\n' && c != '\r' && c != '\t') out.push_back(c);
  return out;
}

}  // namespace

std::string EncodeShareCode(const EditorPicture& picture) {
  const BitWriter squares = AsSquares(picture);
  const BitWriter runs = AsRuns(picture);
  // On a tie the plain squares win. They take 11 + 400 = 411 bits for 20 × 20, so 69 letters, and
  // 73 with the first letter and the checksum.
  const std::string body = (runs.Size() < squares.Size() ? runs : squares).Letters();
  return std::string(1, kMagic) + body + Checksum(body);
}

std::optional<EditorPicture> DecodeShareCode(std::string_view text, std::string& error) {
  const std::string code = WithoutSpaces(text);
  if (code.empty()) {
    error = kCodeEmpty;
    return std::nullopt;
  }
  if (code.front() != kMagic || code.find_first_not_of(kAlphabet, 1) != std::string::npos) {
    error = kCodeForeign;
    return std::nullopt;
  }
  // The smallest code: two letters of header and a square, and the checksum.
  if (code.size() < 1 + 2 + kChecksumLetters) {
    error = kCodeDamaged;
    return std::nullopt;
  }
  const std::string_view body = std::string_view(code).substr(1, code.size() - 1 - kChecksumLetters);
  if (Checksum(body) != std::string_view(code).substr(code.size() - kChecksumLetters)) {
    error = kCodeDamaged;
    return std::nullopt;
  }
  BitReader bits(body);
  uint32_t width = 0, height = 0, asRuns = 0;
  // These three reads cannot run out: the length check left at least two letters, 12 bits, and the
  // header takes 11.
  bits.Get(kSideBits, width);
  bits.Get(kSideBits, height);
  bits.Get(1, asRuns);
  EditorPicture picture(static_cast<int>(width) + kMinSide, static_cast<int>(height) + kMinSide);
  // Five bits reach 31, so a side of up to 36 can come out here; the size test comes first and
  // stops it before any square is read.
  const bool read = IsEditorSize(picture.width, picture.height) &&
                    (asRuns != 0 ? ReadRuns(bits, picture) : ReadSquares(bits, picture)) && bits.AtEnd();
  if (!read) {
    error = kCodeDamaged;
    return std::nullopt;
  }
  return picture;
}

}  // namespace editor
