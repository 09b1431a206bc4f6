#include "platform/hit_test.h"

#include <algorithm>
#include <cstdint>

#include "platform/clip_area.h"
#include "platform/node.h"
#include "platform/ui.h"

namespace tp {

namespace {

// The node's enabled canvas, if it has one.
Canvas* EnabledCanvas(const Node& node) {
  for (const auto& c : node.components())
    if (c->isCanvas() && c->enabled()) return static_cast<Canvas*>(c.get());
  return nullptr;
}

void CollectCanvases(Node& node, std::vector<Canvas*>& out) {
  if (!node.activeSelf()) return;
  if (Canvas* canvas = EnabledCanvas(node)) out.push_back(canvas);
  for (auto& child : node.children()) CollectCanvases(*child, out);
}

// The canvases of a tree in tree order, collected again only once the tree has changed (every
// pointer move hit-tests, every frame draws, and the tree seldom changes between them).
const std::vector<Canvas*>& CanvasesInTreeOrder(Node& root) {
  struct Collected {
    const Node* root = nullptr;
    std::uint64_t at = 0;
    std::vector<Canvas*> canvases;
  };
  static Collected collected;
  if (collected.root != &root || collected.at != Node::HierarchyChanges()) {
    collected.canvases.clear();
    CollectCanvases(root, collected.canvases);
    collected.root = &root;
    collected.at = Node::HierarchyChanges();
  }
  return collected.canvases;
}

bool CatchesHit(const Node& node, Vec2 point) {
  for (auto& c : node.components()) {
    if (!c->isGraphic()) continue;
    const auto* graphic = static_cast<const Graphic*>(c.get());
    if (graphic->enabled() && graphic->raycastTarget && node.rect().ContainsWorldPoint(point))
      return GroupsBlockRaycasts(node);
  }
  return false;
}

// Children are drawn over their parent, later siblings over earlier ones: test them first.
Node* HitInSubtree(Node& node, Vec2 point, bool isCanvasRoot) {
  if (!node.activeSelf() || node.destroyPending()) return nullptr;
  if (!TouchesPass(node, point)) return nullptr;  // clipped away: neither it nor its children show there
  if (!isCanvasRoot && EnabledCanvas(node)) return nullptr;  // tested on its own
  const auto& children = node.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (Node* hit = HitInSubtree(**it, point, false)) return hit;
  return CatchesHit(node, point) ? &node : nullptr;
}

}  // namespace

std::vector<Canvas*> CanvasesBottomFirst(Node& root) {
  std::vector<Canvas*> canvases = CanvasesInTreeOrder(root);  // sorting orders may change any time
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

std::vector<Canvas*> CanvasesTopFirst(Node& root) {
  std::vector<Canvas*> canvases = CanvasesBottomFirst(root);
  std::reverse(canvases.begin(), canvases.end());
  return canvases;
}

Node* HitTestScene(Node& root, Vec2 canvasPoint) {
  for (Canvas* canvas : CanvasesTopFirst(root))
    if (Node* hit = HitInSubtree(canvas->node(), canvasPoint, true)) return hit;
  return nullptr;
}

bool GroupsBlockRaycasts(const Node& node) {
  for (const Node* n = &node; n; n = n->parent()) {
    if (auto* group = n->GetOfKind<OpacityGroup>(ComponentKind::OpacityGroup); group && group->enabled()) {
      if (!group->blocksRaycasts) return false;
      if (group->ignoreParentGroups) return true;
    }
  }
  return true;
}

float GroupAlpha(const Node& node) {
  float alpha = 1.0f;
  for (const Node* n = &node; n; n = n->parent()) {
    if (auto* group = n->GetOfKind<OpacityGroup>(ComponentKind::OpacityGroup); group && group->enabled()) {
      alpha *= group->alpha;
      if (group->ignoreParentGroups) break;
    }
  }
  return alpha;
}

}  // namespace tp
