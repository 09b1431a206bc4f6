#pragma once
// The short note that a shared link is on the clipboard (the desktop has no share sheet), or that
// a link could not be opened: a dark pill near the bottom of the screen, above every screen and
// pop-up and the splash's first-run panel, whose privacy link may need it.

class ShareController;
namespace tp {
class Node;
}

namespace design {

struct ShareNoteLayout {
  static constexpr float kFromBottom = 120;  // the pill's centre, below the complete screen's share button
  static constexpr float kWidth = 760;
  static constexpr float kHeight = 110;
  // Above pop-ups and the splash (2000), below the touch shield; it catches no touch.
  static constexpr int kCanvasOrder = 2100;
};

// Builds the note on its own canvas under `parent`, with the share service on it.
ShareController& BuildShareNote(tp::Node& parent);

}  // namespace design
