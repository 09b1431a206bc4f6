#pragma once
// The board's colours: white squares with thin grid lines, dark-blue paint, darker group lines
// every five squares, and clue lines whose satisfied numbers and complete lines fade back.

#include "platform/geometry.h"

namespace design::board_palette {

using tp::Color;

inline constexpr Color kPaint = Color::FromBytes(33, 52, 94);       // painted squares
inline constexpr Color kCross = Color::FromBytes(104, 119, 148);    // crosses
inline constexpr Color kError = Color::FromBytes(226, 72, 62);      // the mistake flash
inline constexpr Color kCrossHint = Color::FromBytes(255, 241, 222);  // fill of hint-crossed squares
inline constexpr Color kHintTick = Color::FromBytes(255, 255, 255);   // the tick on hint-painted squares
inline constexpr Color kSquare = Color::FromBytes(255, 255, 255);
inline constexpr Color kGridLine = Color::FromBytes(198, 206, 221);  // shows between the squares
inline constexpr Color kGroupLine = Color::FromBytes(60, 76, 108);   // every five squares, and the rim
inline constexpr Color kBackdrop = Color::FromBytes(255, 255, 255);  // the card behind board and clues

inline constexpr Color kClueBackground = Color::FromBytes(236, 240, 247);
inline constexpr Color kClueBackgroundComplete = Color::FromBytes(205, 224, 251);
inline constexpr Color kClueText = Color::FromBytes(34, 45, 66);
inline constexpr Color kClueTextComplete = Color::FromBytes(148, 162, 188);  // satisfied numbers
inline constexpr Color kTutorialHighlight = Color::FromBytes(255, 204, 77, 120);
// While a stroke is held: the soft band over the touched square's row and column, and the tag
// that counts the stroke's squares.
inline constexpr Color kStrokeBand = Color::FromBytes(66, 133, 244, 46);
inline constexpr Color kStrokeTag = Color::FromBytes(44, 98, 196);
inline constexpr Color kStrokeTagText = Color::FromBytes(255, 255, 255);

}  // namespace design::board_palette
