#pragma once
// The developer's label: small text in the lower-left corner, above everything, touches pass.

class DebugLabel;
namespace tp {
class Node;
}

namespace design {

struct DebugLabelLayout {
  static constexpr float kLeft = 16;    // the label's left edge, from the screen's
  static constexpr float kBottom = 14;  // its bottom edge, from the screen's
  static constexpr float kWidth = 300;
  static constexpr float kHeight = 48;
  static constexpr int kCanvasOrder = 4000;  // above the touch shield: it catches no touch
};

// Builds the label on its own canvas under `parent`.
DebugLabel& BuildDebugLabel(tp::Node& parent);

}  // namespace design
