#include "design/safe_frame.h"

#include "design/widgets.h"
#include "platform/node.h"
#include "platform/scene.h"

namespace design {

void SafeFrame::Fit() {
  const tp::Scene* scene = tp::Scene::Current();
  const tp::SafeArea area = scene ? scene->safeArea() : tp::SafeArea{};
  if (fitted_ && area == applied_) return;
  fitted_ = true;
  applied_ = area;
  rect().SetOffsetMin({area.left, area.bottom});
  rect().SetOffsetMax({-area.right, -area.top});
}

tp::Node& BuildSafeFrame(tp::Node& parent, const std::string& name) {
  tp::Node& frame = Stretch(parent, name);
  frame.Add<SafeFrame>().Fit();
  return frame;
}

}  // namespace design
