#pragma once
// The game screen's board: the frame between the screen's top bar and its pen and hint buttons,
// the backdrop card, the square and clue-line templates, the six group lines and the board's
// colours.

class Grid;
class StrokeMarker;
namespace tp {
class Node;
class RectTransform;
}  // namespace tp

namespace design {

// Where the board sits on the 1080 × 1920 game screen (canvas units, measured from the top).
struct BoardLayout {
  static constexpr float kTopBar = 300;     // kept free for the screen's top bar
  static constexpr float kBottomBar = 380;  // kept free for the pen and hint buttons
  // The backdrop card (8 units wider) keeps the margin of the top bar's controls, 36 units.
  static constexpr float kSideMargin = 44;
  static constexpr float kRowClueWidth = 150;      // room for a 20-wide row's longest clue
  static constexpr float kColumnClueHeight = 150;  // room for ten numbers of a 20-high column
  static constexpr float kClueGap = 6;             // between the clues and the board
  static constexpr float kAboveClues = 30;  // so that a tall board ends above the bottom bar
  // The designed frame: square; the board fits it to each puzzle's shape.
  static constexpr float kFrameLeft = kSideMargin + kRowClueWidth + kClueGap;
  static constexpr float kFrameSide = 1080 - kFrameLeft - kSideMargin;
  static constexpr float kFrameTop = kTopBar + kAboveClues + kColumnClueHeight + kClueGap;
};

// The game screen "GAME": a canvas with its background and the board. Returns the canvas node.
tp::Node& BuildGameScreen(tp::Node& parent);

// The board on a screen node (stretched over the canvas), wired as the design places it.
Grid& BuildBoard(tp::Node& screen);

// The keys' cursor: an outline over one square, above the squares and the group lines; hidden.
tp::RectTransform& BuildSquareCursor(Grid& grid);

// The bands and the length tag of a held stroke, over the board's squares and clues; the caller
// hands it the play controller.
StrokeMarker& BuildStrokeMarker(Grid& grid);

}  // namespace design
