/*
 * Coloured runs are cut into tokens of one kind, and a line breaker takes these in order,
 * appending to the last line it holds. Spaces wait in a buffer until the next word shows whether
 * it fits, which is how they vanish at a wrap and at the end of the text. Breaking decides with
 * sums of separately measured parts, while the widths handed out are measured afresh on the
 * finished pieces.
 */
#include "platform/sdl/text_layout.h"

#include <algorithm>

namespace tp::sdl {

namespace {

enum class TokenKind { Word, Space, Newline };

// A word, a stretch of spaces or a newline; a word may change colour in its middle.
struct Token {
  TokenKind kind;
  std::vector<TextRun> parts;
};

TokenKind KindOf(char c) {
  if (c == '\n') return TokenKind::Newline;
  if (c == ' ' || c == '\t') return TokenKind::Space;
  return TokenKind::Word;
}

std::vector<Token> Tokenize(const std::vector<TextRun>& runs) {
  std::vector<Token> tokens;
  for (const TextRun& run : runs) {
    for (char c : run.text) {
      const TokenKind kind = KindOf(c);
      // Each newline gets a token of its own, so two in a row leave an empty line. Other
      // characters join the last token of their kind even across a run boundary, so a word
      // coloured halfway through is still kept together.
      if (tokens.empty() || tokens.back().kind != kind || kind == TokenKind::Newline) tokens.push_back({kind, {}});
      auto& parts = tokens.back().parts;
      if (parts.empty() || !(parts.back().color == run.color)) parts.push_back({"", run.color});
      parts.back().text.push_back(c);
    }
  }
  return tokens;
}

// Length of the UTF-8 character starting at text[i].
size_t CharLength(std::string_view text, size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  // The lead byte alone decides: 0xC3 gives 2, 0xE2 gives 3, a stray continuation byte such as
  // 0x80 gives 1. A character cut short at the end is held to the bytes left, so the result is at
  // least 1 and SplitWord moves on.
  const size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return std::min(n, text.size() - i);
}

class LineBreaker {
 public:
  // The first line exists from the start, so Put can use lines_.back(). The measuring function is
  // kept by reference and must outlive the breaker.
  LineBreaker(int maxWidth, const MeasureText& measure) : maxWidth_(maxWidth), measure_(measure) { lines_.emplace_back(); }

  void Newline() {
    lines_.emplace_back();
    width_ = 0;
    hasWord_ = false;
    pendingSpace_.clear();
  }

  void Space(const Token& token) {
    for (const TextRun& part : token.parts) pendingSpace_.push_back(part);
  }

  void Word(const Token& token) {
    const int wordWidth = Width(token.parts);
    const int spaceWidth = Width(pendingSpace_);
    // With a limit of 100, a line at 60, a space of 5 and a word of 40 make 105: the word wraps
    // and Newline() discards the held space. Before a line's first word there is nothing to break
    // after, so leading spaces are kept.
    if (Wraps() && hasWord_ && width_ + spaceWidth + wordWidth > maxWidth_) {
      Newline();
    } else {
      for (const TextRun& part : pendingSpace_) Put(part.text, part.color);
      width_ += spaceWidth;
      pendingSpace_.clear();
    }
    // Tested after the wrap, since width_ may now be 0: what still does not fit must be split.
    if (Wraps() && width_ + wordWidth > maxWidth_) {
      SplitWord(token.parts);
    } else {
      for (const TextRun& part : token.parts) Put(part.text, part.color);
      width_ += wordWidth;
    }
    hasWord_ = true;
  }

  std::vector<TextLine> Finish() {
    MeasureLines(lines_, measure_);
    return std::move(lines_);
  }

 private:
  bool Wraps() const { return maxWidth_ > 0; }

  int Width(const std::vector<TextRun>& parts) const {
    int width = 0;
    for (const TextRun& part : parts) width += measure_(part.text);
    return width;
  }

  // Character by character, as many as fit on each line (at least one).
  void SplitWord(const std::vector<TextRun>& parts) {
    for (const TextRun& part : parts) {
      std::string_view text = part.text;
      while (!text.empty()) {
        size_t take = 0;
        int takenWidth = 0;
        while (take < text.size()) {
          const size_t next = take + CharLength(text, take);
          const int w = measure_(text.substr(0, next));
          // With a limit of 25 and characters 10 wide, two are taken and the third, at 30, stops
          // the loop. On an empty line the first character is taken however wide it is; otherwise
          // the outer loop would start new lines forever.
          if (width_ + w > maxWidth_ && (take > 0 || width_ > 0)) break;
          take = next;
          takenWidth = w;
        }
        if (take == 0) {  // not even one character fits after what the line holds
          Newline();
          continue;
        }
        Put(text.substr(0, take), part.color);
        width_ += takenWidth;
        hasWord_ = true;
        text.remove_prefix(take);
        // After the last characters the line stays open, so the next part or word can follow on
        // it.
        if (!text.empty()) Newline();
      }
    }
  }

  void Put(std::string_view text, Color color) {
    auto& pieces = lines_.back().pieces;
    // The width stays 0 until Finish() measures the piece, because later text of the same colour
    // may still be added to it.
    if (pieces.empty() || !(pieces.back().color == color)) pieces.push_back({"", color, 0});
    pieces.back().text.append(text);
  }

  int maxWidth_;
  const MeasureText& measure_;
  std::vector<TextLine> lines_;
  std::vector<TextRun> pendingSpace_;  // spaces before the next word, dropped if the line wraps
  int width_ = 0;
  bool hasWord_ = false;
};

}  // namespace

std::vector<TextLine> BreakLines(const std::vector<TextRun>& runs, int maxWidth, const MeasureText& measure) {
  LineBreaker breaker(maxWidth, measure);
  for (const Token& token : Tokenize(runs)) {
    switch (token.kind) {
      case TokenKind::Newline: breaker.Newline(); break;
      case TokenKind::Space: breaker.Space(token); break;
      case TokenKind::Word: breaker.Word(token); break;
    }
  }
  return breaker.Finish();
}

void MeasureLines(std::vector<TextLine>& lines, const MeasureText& measure) {
  for (TextLine& line : lines) {
    line.width = 0;
    for (LinePiece& piece : line.pieces) {
      piece.width = measure(piece.text);
      line.width += piece.width;
    }
  }
}

float HorizontalAnchor(TextAlign align) {
  switch (align) {
    case TextAlign::TopLeft: case TextAlign::Left: case TextAlign::BottomLeft: return 0.0f;
    case TextAlign::TopRight: case TextAlign::Right: case TextAlign::BottomRight: return 1.0f;
    default: return 0.5f;
  }
}

float VerticalAnchor(TextAlign align) {
  switch (align) {
    case TextAlign::TopLeft: case TextAlign::Top: case TextAlign::TopRight: return 1.0f;
    case TextAlign::BottomLeft: case TextAlign::Bottom: case TextAlign::BottomRight: return 0.0f;
    default: return 0.5f;
  }
}

}  // namespace tp::sdl
