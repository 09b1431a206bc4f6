#include "app/harness_buttons.h"

#include <algorithm>
#include <cmath>

#include "app/script_runner.h"
#include "design/buttons.h"
#include "platform/hit_test.h"
#include "platform/input.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace tp {

namespace {

using ButtonFilter = bool (*)(const Button&, const std::string&);

// Buttons the filter accepts, the one drawn on top first. A nested enabled canvas is walked as
// its own canvas, in its own place of the drawing order.
void CollectButtons(Node& node, const std::string& handler, ButtonFilter accept, bool isCanvasRoot,
                    std::vector<Button*>& out) {
  if (!node.activeSelf()) return;
  if (!isCanvasRoot)
    if (auto* canvas = node.Get<Canvas>(); canvas && canvas->enabled()) return;
  const auto& children = node.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) CollectButtons(**it, handler, accept, false, out);
  if (auto* button = node.Get<Button>(); button && button->enabled() && accept(*button, handler))
    out.push_back(button);
}

Node* ClickReceiver(Node* hit) {
  for (Node* n = hit; n; n = n->parent())
    for (auto& c : n->components())
      if (c->enabled() && dynamic_cast<PointerClickHandler*>(c.get())) return n;
  return nullptr;
}

std::vector<Button*> Reachable(Scene& scene, const std::string& handler, ButtonFilter accept, bool& anyShown) {
  std::vector<Button*> shown;
  for (Canvas* canvas : CanvasesTopFirst(scene.root())) CollectButtons(canvas->node(), handler, accept, true, shown);
  anyShown = !shown.empty();
  std::vector<Button*> reachable;
  for (Button* button : shown)
    if (button->IsInteractable() && ClickReceiver(Input::HitTest(button->rect().WorldRect().Center())) == &button->node())
      reachable.push_back(button);
  return reachable;
}

}  // namespace

std::vector<Button*> ReachableButtons(Scene& scene, const std::string& handler, bool& anyShown) {
  return Reachable(
      scene, handler, [](const Button& b, const std::string& h) { return b.HasHandler(h); }, anyShown);
}

std::vector<Button*> ReachableButtons(Scene& scene) {
  bool anyShown = false;
  return Reachable(scene, {}, [](const Button&, const std::string&) { return true; }, anyShown);
}

void SortInReadingOrder(std::vector<Button*>& buttons) {
  // Canvas y grows upwards: the top of the screen has the largest y.
  std::stable_sort(buttons.begin(), buttons.end(), [](Button* a, Button* b) {
    const Vec2 pa = a->rect().WorldRect().Center(), pb = b->rect().WorldRect().Center();
    if (std::abs(pa.y - pb.y) > 0.5f) return pa.y > pb.y;
    return pa.x < pb.x;
  });
}

nlohmann::json ButtonsSnapshot(Scene& scene) {
  std::vector<Button*> buttons = ReachableButtons(scene);
  SortInReadingOrder(buttons);
  nlohmann::json list = nlohmann::json::array();
  for (Button* button : buttons) {
    const Vec2 centre = CanvasToScript(button->rect().WorldRect().Center());
    const Rect touch = design::TouchRect(*button);
    for (const std::string& handler : button->HandlerNames())
      list.push_back({{"handler", handler},
                      {"x", ScriptUnits(centre.x)},
                      {"y", ScriptUnits(centre.y)},
                      {"width", ScriptUnits(touch.width)},
                      {"height", ScriptUnits(touch.height)}});
  }
  return list;
}

}  // namespace tp
