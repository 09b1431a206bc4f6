#include "design/tutorial_fit.h"

#include "platform/canvas_shape.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/rect_transform.h"
#include "tutorial/tutorial_controller.h"

namespace design {

void TutorialFit::Update() {
  if (boardFrame == nullptr) return;
  if (designed_.size() != onBoard.size()) {
    designed_.clear();
    if (tutorial) {
      designedMark_ = tutorial->V2HandMark;
      designedCross_ = tutorial->V2handCross;
    }
    for (tp::RectTransform* rect : onBoard) designed_.push_back(rect ? tp::Vec2(rect->anchoredPosition) : tp::Vec2{});
  }
  // How much lower (minus) or higher the board's top stands than on the designed screen; all in
  // canvas units, y up.
  const tp::Node* root = &node();
  while (root->parent()) root = root->parent();
  const float canvasTop = root->rect().rect().height;
  const tp::Rect frame = boardFrame->WorldRect();
  const float shift = (frame.y + frame.height) - (canvasTop - designedFrameTop);
  if (shift == shift_) return;
  shift_ = shift;
  for (size_t i = 0; i < onBoard.size(); ++i)
    if (onBoard[i]) onBoard[i]->anchoredPosition = designed_[i] + tp::Vec2{0.0f, shift};
  if (tutorial == nullptr) return;
  // The switch keeps to the bottom of the safe area: from the hand's place, which moved with the
  // board, it stands that much lower than designed.
  const tp::Scene* scene = tp::Scene::Current();
  const float safeBottom = scene ? scene->safeArea().bottom : 0.0f;
  const tp::Vec2 toSwitch{0.0f, -(canvasTop - tp::kDesignHeight) + safeBottom - shift};
  tutorial->V2HandMark = designedMark_ + toSwitch;
  tutorial->V2handCross = designedCross_ + toSwitch;
}

void TutorialFit::RemapReferences(const tp::CloneMap& map) {
  map.Remap(tutorial);
  map.Remap(boardFrame);
  for (auto& rect : onBoard) map.Remap(rect);
}

}  // namespace design
