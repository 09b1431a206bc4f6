#pragma once
// Keeps the guided puzzle's hints, arrows and hand on the board and the pen switch wherever the
// screen's shape puts them: the board stands lower on a taller screen, the switch keeps to the
// bottom edge.

#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"

class TutorialController;
namespace tp {
class RectTransform;
}

namespace design {

class TutorialFit : public tp::Component {
  TP_COMPONENT(TutorialFit)
 public:
  TutorialController* tutorial = nullptr;
  tp::RectTransform* boardFrame = nullptr;
  float designedFrameTop = 0.0f;  // the frame's top on a 1080 × 1920 screen, units from the top
  std::vector<tp::RectTransform*> onBoard;  // move with the board (the hand's place among them)

  void Update() override;
  void RemapReferences(const tp::CloneMap& map) override;

 private:
  std::vector<tp::Vec2> designed_;  // where each of onBoard stood as built
  tp::Vec2 designedMark_, designedCross_;  // the switch presses as built, from the hand's place
  float shift_ = 0.0f;
};

}  // namespace design
