#pragma once
// Room for the cross-promotion cards at the foot of pack selection, kept only while one of them
// is on screen: the pack cards then end above a strip of the screen's paper that holds the
// promotions, so a promotion never lies over a pack card or takes its taps, and the cards scroll
// to bring the last row up into view. With no promotion shown the cards have the whole screen.

#include <vector>

#include "platform/component.h"

namespace tp {
class Node;
class OpacityGroup;
class RectTransform;
}  // namespace tp

namespace design {

class PromotionRoom : public tp::Component {
  TP_COMPONENT(PromotionRoom)
 public:
  tp::RectTransform* cards = nullptr;           // stretched over the screen below the heading
  tp::Node* strip = nullptr;                    // the paper behind the promotions
  std::vector<tp::OpacityGroup*> promotions;    // shown once they start to fade in
  float height = 0;                             // units, from the bottom of the screen

  // Runs before the layout step, as the cards' grid does.
  void Update() override;
};

}  // namespace design
