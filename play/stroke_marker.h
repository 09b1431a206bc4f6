#pragma once
// Helps a player count while drawing: as long as a stroke is held on the board, a soft band marks
// the touched square's column and another its row, each running on over that line's clue, and a
// small tag near the touch shows how many squares the stroke covers. All of it goes when the
// stroke ends.
//
// The bands and the tag hang on the board's own rectangle (top-left pivot, one column of width
// 1 ÷ width of it per square); the screen design gives their look and how far the bands reach
// over the clues.

#include "platform/component.h"

namespace tp {
class RectTransform;
class Text;
}  // namespace tp
class GameController;
class Grid;

class StrokeMarker : public tp::Component {
  TP_COMPONENT(StrokeMarker)
 public:
  // Designer references.
  Grid* grid = nullptr;
  GameController* controller = nullptr;
  tp::RectTransform* columnBand = nullptr;
  tp::RectTransform* rowBand = nullptr;
  tp::RectTransform* lengthTag = nullptr;
  tp::Text* lengthText = nullptr;
  // How far above the touched square's top edge the tag's centre sits, so a finger leaves it seen.
  float tagLift = 0.0f;

  void Update() override;
  void RemapReferences(const tp::CloneMap& map) override;

 private:
  void Show(bool shown);
  void Place();
};
