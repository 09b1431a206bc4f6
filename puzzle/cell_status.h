#pragma once
// The player's state of one square and its letter in a line or a board state map.

#include <cstdint>
#include <optional>
#include <string_view>

enum class CellStatus : int32_t {
  Unchecked = 0,    // nothing set
  Marked = 1,       // painted by the player
  Crossed = 2,      // crossed by the player or by auto-fill
  MarkedHint = 3,   // painted by a hint (always a solid square)
  CrossedHint = 4,  // crossed by a hint (always an empty square)
};

// One letter per status, at the status's value.
inline constexpr std::string_view kStatusLetters = "?Ox1y";

constexpr char StatusLetter(CellStatus status) {
  return kStatusLetters[static_cast<size_t>(status)];
}

// The status a letter stands for; nothing for a letter outside "?Ox1y".
constexpr std::optional<CellStatus> StatusFromLetter(char letter) {
  const size_t index = kStatusLetters.find(letter);
  if (index == std::string_view::npos) return std::nullopt;
  return static_cast<CellStatus>(index);
}

constexpr bool IsPainted(CellStatus s) { return s == CellStatus::Marked || s == CellStatus::MarkedHint; }
constexpr bool IsCrossed(CellStatus s) { return s == CellStatus::Crossed || s == CellStatus::CrossedHint; }

// The same tests on letters, for lines read as text.
constexpr bool IsPaintedLetter(char c) { return c == 'O' || c == '1'; }
constexpr bool IsCrossedLetter(char c) { return c == 'x' || c == 'y'; }
