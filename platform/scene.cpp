#include "platform/scene.h"

#include <functional>

#include "platform/error_guard.h"
#include "platform/routine.h"

namespace tp {

namespace {
Scene* g_current = nullptr;
}  // namespace

Scene::Scene() : root_(std::make_unique<Node>("Scene")) {
  // The root is the design canvas (1080 × 1920 until a screen gives it its shape) with its origin
  // at the lower-left corner.
  RectTransform& r = root_->rect();
  r.anchorMin = r.anchorMax = {0, 0};
  r.pivot = {0, 0};
  r.sizeDelta = {kDesignWidth, kDesignHeight};
  root_->scene_ = this;
}

Scene::~Scene() {
  if (g_current == this) g_current = nullptr;
  // Every component hears of its end, so managers reached through a global accessor let go.
  if (root_) NotifyDestroy(*root_);
  graveyard_.clear();
  root_.reset();
}

void Scene::FitCanvasToScreen(float screenWidth, float screenHeight) {
  const Vec2 size = CanvasSizeForScreen(screenWidth, screenHeight);
  if (root_->rect().sizeDelta != size) root_->rect().sizeDelta = size;
}

Scene* Scene::Current() { return g_current; }
void Scene::SetCurrent(Scene* scene) { g_current = scene; }

void Scene::Start() {
  if (started_) return;
  started_ = true;
  Wake(*root_);
}

// Awake and enable every component of the active part of a subtree, parents first.
void Scene::Wake(Node& node) {
  if (!node.activeSelf()) return;
  for (size_t i = 0; i < node.components_.size(); ++i) Enable(*node.components_[i]);
  for (size_t i = 0; i < node.children_.size(); ++i) Wake(*node.children_[i]);
}

void Scene::Enable(Component& c) {
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  if (c.enabled_ && !c.enableCalled_ && c.node_->activeInHierarchy()) {
    c.enableCalled_ = true;
    c.OnEnable();
  }
}

void Scene::Disable(Component& c) {
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  c.OnDisable();
  StopRoutinesOf(&c);
}

void Scene::NotifyDestroy(Node& node) {
  for (auto& c : node.components_) {
    Disable(*c);
    if (c->awoken_) c->OnDestroy();
    c->awoken_ = false;
    c->started_ = true;  // never starts after this
  }
  for (auto& ch : node.children_) NotifyDestroy(*ch);
  node.destroyPending_ = true;
  std::erase(pendingDestroy_, &node);
}

void Scene::Bury(std::unique_ptr<Node> node) {
  if (!node) return;
  if (iterating_ > 0)
    graveyard_.push_back(std::move(node));
  // else the subtree is deleted here
}

void Scene::CollectEnabled(Node& node, std::vector<Component*>& out) {
  if (!node.activeSelf() || node.destroyPending_) return;
  for (auto& c : node.components_)
    if (c->enabled_) out.push_back(c.get());
  for (auto& child : node.children_) CollectEnabled(*child, out);
}

bool Scene::RefreshUpdateList() {
  // The list of a still scene is the one of the frame before.
  if (updateListValid_ && updateListAt_ == Node::HierarchyChanges()) return false;
  updateList_.clear();
  CollectEnabled(*root_, updateList_);
  updateListAt_ = Node::HierarchyChanges();
  updateListValid_ = true;
  return true;
}

void Scene::UpdateBehaviours() {
  RefreshUpdateList();
  // Changes made while the behaviours run take effect in the next frame's list.
  const std::vector<Component*>& active = updateList_;
  // While no node changed activity, parent or fate, what was collected is still in the running
  // hierarchy, and only a component's own switch needs a look.
  const std::uint64_t collected = updateListAt_;
  const auto stillRuns = [collected](const Component& c) {
    if (Node::HierarchyChanges() == collected) return c.enableCalled_ && c.enabled_;
    return !c.node_->destroyPending_ && c.enableCalled_ && c.isActiveAndEnabled();
  };

  // A behaviour that throws is logged and the others still run; removed nodes stay buried
  // (not freed) while the walk lasts, so the failed one can still be named.
  ++iterating_;
  for (Component* c : active) {
    if (c->started_ && !c->updates_) continue;
    // Anything earlier in the frame may have disabled or destroyed it.
    if (!stillRuns(*c)) continue;
    if (!c->started_) {
      c->started_ = true;
      const bool started = Guarded([c] { return "Start of " + NodeLabel(c->node_->name); }, [c] { c->Start(); });
      if (!started || !stillRuns(*c)) continue;
    }
    Guarded([c] { return "Update of " + NodeLabel(c->node_->name); }, [c] { c->Update(); });
  }
  --iterating_;
}

void Scene::StartNewBehaviours() {
  // A Start may bring further behaviours in; they start too, within a bound against a loop.
  for (int round = 0; round < 8; ++round) {
    if (!RefreshUpdateList()) return;
    ++iterating_;
    for (Component* c : updateList_) {
      if (c->started_ || !c->enableCalled_ || !c->enabled_) continue;
      if (Node::HierarchyChanges() != updateListAt_ && (c->node_->destroyPending_ || !c->isActiveAndEnabled())) continue;
      c->started_ = true;
      Guarded([c] { return "Start of " + NodeLabel(c->node_->name); }, [c] { c->Start(); });
    }
    --iterating_;
  }
}

void Scene::FlushDestroyed() {
  // Destroying may ask for more destruction; take the list first.
  // Destroying a node takes its descendants off the list, so no pointer here dangles.
  while (!pendingDestroy_.empty()) {
    Node* n = pendingDestroy_.back();
    pendingDestroy_.pop_back();
    n->DestroyImmediate();
  }
  if (iterating_ == 0) graveyard_.clear();
}

}  // namespace tp

namespace tp {

namespace {
template <class Fn>
void ForEachAwakeComponent(Node& root, Fn fn) {
  std::vector<Component*> all;
  root.ForEach([&](Node& n) {
    for (auto& c : n.components()) all.push_back(c.get());
  });
  for (Component* c : all)
    if (c->isActiveAndEnabled()) fn(*c);
}
}  // namespace

void Scene::BroadcastApplicationPause(bool paused) {
  ++iterating_;
  ForEachAwakeComponent(*root_, [paused](Component& c) { c.OnApplicationPause(paused); });
  --iterating_;
}

void Scene::BroadcastApplicationQuit() {
  ++iterating_;
  ForEachAwakeComponent(*root_, [](Component& c) { c.OnApplicationQuit(); });
  --iterating_;
}

}  // namespace tp
