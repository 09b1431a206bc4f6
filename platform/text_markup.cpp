/*
 * Walks from one '<' to the next and cuts the text into coloured runs. A recognised tag first
 * sends out the plain text before it in the colour on top of a stack, then pushes or pops a
 * colour. Unrecognised tags need no copying: plainStart stays put, so they go out with the text
 * around them.
 */
#include "platform/text_markup.h"

#include <optional>

namespace tp {

namespace {

constexpr std::string_view kOpenPrefix = "<color=#";
constexpr std::string_view kClose = "</color>";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "RRGGBB" or "RRGGBBAA" → colour; anything else → nothing.
std::optional<Color> ParseHexColor(std::string_view hex) {
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Alpha starts at 255, so six digits give an opaque colour: "FF8000" becomes 255, 128, 0, 255.
  int bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[i / 2] = high * 16 + low;
  }
  return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// An opening tag at the start of `text`: its colour and length.
std::optional<std::pair<Color, size_t>> OpeningTag(std::string_view text) {
  if (!text.starts_with(kOpenPrefix)) return std::nullopt;
  const size_t end = text.find('>', kOpenPrefix.size());
  if (end == std::string_view::npos) return std::nullopt;
  const auto color = ParseHexColor(text.substr(kOpenPrefix.size(), end - kOpenPrefix.size()));
  if (!color) return std::nullopt;
  // The length includes the '>': in "<color=#FF0000>" it stands at index 14, so the length is 15.
  return std::pair{*color, end + 1};
}

void Append(std::vector<TextRun>& runs, std::string_view text, Color color) {
  if (text.empty()) return;
  if (!runs.empty() && runs.back().color == color)
    runs.back().text.append(text);
  else
    runs.push_back({std::string(text), color});
}

}  // namespace

std::vector<TextRun> ParseColorMarkup(std::string_view text, Color base) {
  std::vector<TextRun> runs;
  // The base colour is never popped, since a closing tag counts only while the stack holds more
  // than one, so back() is valid throughout.
  std::vector<Color> stack{base};
  size_t plainStart = 0;  // start of the text not yet put into a run
  size_t i = 0;
  while ((i = text.find('<', i)) != std::string_view::npos) {
    const std::string_view rest = text.substr(i);
    size_t tagLength = 0;
    if (auto open = OpeningTag(rest)) {
      Append(runs, text.substr(plainStart, i - plainStart), stack.back());
      stack.push_back(open->first);
      tagLength = open->second;
    } else if (rest.starts_with(kClose) && stack.size() > 1) {
      Append(runs, text.substr(plainStart, i - plainStart), stack.back());
      stack.pop_back();
      tagLength = kClose.size();
    } else {
      // Only the '<' is stepped over, so in "<<color=#FF0000>" the second one still opens a tag.
      ++i;  // not a tag we know: it stays part of the text
      continue;
    }
    i += tagLength;
    plainStart = i;
  }
  Append(runs, text.substr(plainStart), stack.back());
  return runs;
}

}  // namespace tp
