#pragma once
// The editor screen "EDITOR" and the made-puzzles card of pack selection. The editor shows the
// game's board (same frame, squares, clues and group lines) with the size picker above it, the
// verdict line under it and the drawing and sharing controls at the foot of the screen.

class StateEditor;
class MakerCard;
namespace tp {
class Node;
}

namespace design {

// Where the editor's parts sit (design units, measured from the top of the 1080 × 1920 screen).
struct EditorLayout {
  static constexpr float kSizeRowY = 215;
  static constexpr float kMessageY = 300;
  static constexpr float kVerdictY = 1478;
  static constexpr float kToolsY = 1575;
  static constexpr float kShareY = 1715;
  static constexpr float kMoreY = 1850;
  static constexpr float kButtonHeight = 124;
};

// The screen on its own canvas under `main`.
StateEditor& BuildEditorScreen(tp::Node& main);

// The card goes first among the pack cards of `cards`, after the daily puzzle's card.
MakerCard& BuildMakerCard(tp::Node& cards);

}  // namespace design
