#pragma once
// The part of a screen a player taps, kept clear of a cut-out and a home indicator: a child that
// covers its parent less the screen's safe-area insets, following them when they change.

#include <string>

#include "platform/canvas_shape.h"
#include "platform/component.h"

namespace tp {
class Node;
}

namespace design {

class SafeFrame : public tp::Component {
  TP_COMPONENT(SafeFrame)
 public:
  void Update() override { Fit(); }
  // Takes the screen's insets now (they are also taken every frame).
  void Fit();

 private:
  tp::SafeArea applied_;
  bool fitted_ = false;
};

// A SafeFrame child of `parent`; the screen's top bar, board and controls go in it.
tp::Node& BuildSafeFrame(tp::Node& parent, const std::string& name = "Safe");

}  // namespace design
