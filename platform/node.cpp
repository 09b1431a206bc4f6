/*
 * Keeps the tree of nodes: who owns whom, which nodes are active, and how subtrees are moved,
 * copied and destroyed. A parent owns its children through unique pointers, and moves pass that
 * ownership through DetachFromParent and AdoptChild. Once the scene has started, changes of
 * activity are passed on to it so that it enables or disables the components concerned. Changes to
 * the tree also raise a shared change counter and mark rectangles, so that remembered walks and
 * settled layout are not reused.
 */
#include "platform/node.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/log.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace tp {

Node::Node(std::string name_) : name(std::move(name_)) { rect_.node_ = this; }

Node::~Node() {
  ++hierarchyChanges_;  // walks that remember nodes must not find this one again
  // Children go first, so that nothing below outlives the node it hangs on.
  children_.clear();
  components_.clear();
  KillTweensOfDestroyedTarget(&rect_);
  KillTweensOfDestroyedTarget(this);
}

bool Node::activeInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->active_) return false;
  return true;
}

Scene* Node::scene() const { return scene_; }

void Node::SetActive(bool active) {
  if (active_ == active) return;
  ++hierarchyChanges_;
  rect_.MarkForLayout();  // a layout group above counts its active children
  // Read before the flag changes: PropagateActivity compares it with the state afterwards to see
  // whether anything changed.
  const bool was = activeInHierarchy();
  active_ = active;
  PropagateActivity(was);
}

// Tells the components of this subtree that they entered or left the running hierarchy.
void Node::PropagateActivity(bool wasActive) {
  const bool now = activeInHierarchy();
  // Switching a node on under an inactive parent changes nothing for its components, so they hear
  // nothing.
  if (wasActive == now || scene_ == nullptr || !scene_->started()) return;
  Scene* scene = scene_;
  std::function<void(Node&)> visit = [&](Node& n) {
    if (&n != this && !n.active_) return;  // that subtree stays inactive either way
    for (auto& c : n.components_) {
      if (now)
        scene->Enable(*c);
      else
        scene->Disable(*c);
    }
    for (size_t i = 0; i < n.children_.size(); ++i) visit(*n.children_[i]);
  };
  visit(*this);
}

Node& Node::AddChild(std::string childName) {
  auto child = std::make_unique<Node>(std::move(childName));
  Node& ref = *child;
  AdoptChild(std::move(child), childCount());
  return ref;
}

// Hands ownership to the caller, or null when there is no parent. The scene pointer stays set,
// which DestroyImmediate relies on after detaching.
std::unique_ptr<Node> Node::DetachFromParent() {
  if (parent_ == nullptr) return nullptr;
  parent_->rect_.MarkForLayout();  // a layout group there loses an item
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  ++hierarchyChanges_;
  rect_.Invalidate();  // placed in no parent now
  return self;
}

// Puts the child in the list and passes the scene down, but enables nothing: SetParent and
// Instantiate do that afterwards. The index is clamped, so with three children -1 becomes 0 and 9
// becomes 3.
void Node::AdoptChild(std::unique_ptr<Node> child, int index) {
  child->parent_ = this;
  ++hierarchyChanges_;
  child->rect_.Invalidate();  // placed in its new parent
  const size_t at = std::min(static_cast<size_t>(std::max(index, 0)), children_.size());
  Node& ref = *child;
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at), std::move(child));
  if (ref.scene_ != scene_) ref.SetSceneRecursive(scene_);
}

void Node::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->SetSceneRecursive(scene);
}

namespace {

// Uniform-enough world scale and rotation of a node, for keeping placement across parents.
void WorldScaleAndRotation(const Node* n, Vec2& scale, float& rotation) {
  scale = {1, 1};
  rotation = 0;
  // The node itself counts too: scale 2 under a parent of scale 3 gives 6, and rotations of 30 and
  // 15 give 45.
  for (; n; n = n->parent()) {
    scale = Vec2::Scale(scale, n->rect().localScale);
    rotation += n->rect().localRotation;
  }
}

}  // namespace

// Moves the node to the end of another parent's children. Null means the scene's root. A move
// under itself or a descendant is refused, since it would cut the subtree loose in a cycle; naming
// the current parent only makes it the last sibling.
void Node::SetParent(Node* newParent, bool keepWorldPlacement) {
  if (newParent == nullptr && scene_ != nullptr) newParent = &scene_->root();
  if (newParent == parent_ || newParent == this || (newParent && newParent->IsDescendantOf(this))) {
    if (newParent == parent_ && parent_) SetAsLastSibling();
    return;
  }
  // Placement and activity are taken before the move, while the old ancestors can still be
  // reached.
  const Vec2 worldPivot = rect_.TransformPoint({0, 0});
  Vec2 worldScale;
  float worldRotation;
  WorldScaleAndRotation(this, worldScale, worldRotation);
  const bool wasActive = activeInHierarchy();

  if (parent_ == nullptr || newParent == nullptr) {
    // Only nodes that hang in a tree can move: the tree owns them.
    Log::Error("Node " + name + " has no parent to move from");
    return;
  }
  std::unique_ptr<Node> self = DetachFromParent();
  newParent->AdoptChild(std::move(self), newParent->childCount());

  if (keepWorldPlacement && parent_) {
    Vec2 parentScale;
    float parentRotation;
    WorldScaleAndRotation(parent_, parentScale, parentRotation);
    // The new parent's scale is divided out: world scale 2 under a parent of scale 4 becomes 0.5.
    // A parent scale of 0 cannot be divided out, so 0 is used.
    rect_.localScale = {parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                        parentScale.y != 0 ? worldScale.y / parentScale.y : 0};
    rect_.localRotation = worldRotation - parentRotation;
    rect_.SetLocalPosition(parent_->rect().InverseTransformPoint(worldPivot));
  }
  PropagateActivity(wasActive);
}

int Node::siblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i].get() == this) return static_cast<int>(i);
  return 0;
}

// The index counts the siblings without this node: moving A to 2 in A, B, C, D gives B, C, A, D.
// Scene and activity stay as they are, so nothing is enabled or disabled.
void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  // DetachFromParent clears parent_, so it is kept here.
  Node* parent = parent_;
  std::unique_ptr<Node> self = DetachFromParent();
  self->parent_ = parent;
  const size_t at = std::min(static_cast<size_t>(std::max(index, 0)), parent->children_.size());
  parent->children_.insert(parent->children_.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
}

bool Node::IsDescendantOf(const Node* ancestor) const {
  for (const Node* n = parent_; n; n = n->parent_)
    if (n == ancestor) return true;
  return false;
}

// Follows names separated by slashes, taking the first child that matches at each level without
// going back to try a later one of the same name. Inactive nodes are found too. An empty path
// gives this node, a missing part null.
Node* Node::Find(std::string_view path) const {
  const Node* current = this;
  while (!path.empty() && current) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (auto& c : current->children_)
      if (c->name == part) { next = c.get(); break; }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(current);
}

void Node::AttachComponent(std::unique_ptr<Component> component) {
  component->node_ = this;
  ++hierarchyChanges_;
  // Once set this stays set, and the layout walk then visits the node every frame.
  placesRectangles_ = placesRectangles_ || component->PlacesRectangles();
  rect_.MarkForLayout();
  Component& ref = *component;
  components_.push_back(std::move(component));
  // Comes after the component is in the list, so that whatever runs on enabling finds it there.
  if (scene_ && scene_->started() && activeInHierarchy()) scene_->Enable(ref);
}

// Copies the subtree without a parent or scene for its top node and records each original with its
// copy in the map. References still point at the originals until RemapTree runs.
std::unique_ptr<Node> Node::CloneTree(CloneMap& map) const {
  auto copy = std::make_unique<Node>(name);
  map.Add(this, copy.get());
  map.Add(&rect_, &copy->rect_);
  // The rectangle's values, not its owner.
  RectTransform& r = copy->rect_;
  r.anchorMin = rect_.anchorMin;
  r.anchorMax = rect_.anchorMax;
  r.pivot = rect_.pivot;
  r.anchoredPosition = rect_.anchoredPosition;
  r.sizeDelta = rect_.sizeDelta;
  r.localScale = rect_.localScale;
  r.localRotation = rect_.localRotation;
  copy->active_ = active_;
  copy->placesRectangles_ = placesRectangles_;
  for (auto& c : components_) {
    auto cc = c->Clone();
    cc->node_ = copy.get();
    map.Add(c.get(), cc.get());
    copy->components_.push_back(std::move(cc));
  }
  for (auto& ch : children_) {
    auto cch = ch->CloneTree(map);
    cch->parent_ = copy.get();
    copy->children_.push_back(std::move(cch));
  }
  return copy;
}

// Needs the finished map: a component may refer to a node that is cloned later than itself.
void Node::RemapTree(const CloneMap& map) {
  for (auto& c : components_) c->RemapReferences(map);
  for (auto& ch : children_) ch->RemapTree(map);
}

// Without a given parent the copy goes under the scene's root, or beside the original when there
// is no scene.
Node& Node::Instantiate(Node* parent) const {
  CloneMap map;
  std::unique_ptr<Node> copy = CloneTree(map);
  copy->RemapTree(map);
  Node& ref = *copy;
  if (parent == nullptr && scene_ != nullptr) parent = &scene_->root();
  if (parent == nullptr) parent = parent_;
  if (parent == nullptr) throw std::logic_error("Instantiate needs a parent or a scene");
  parent->AdoptChild(std::move(copy), parent->childCount());
  // Adopting has set the copy's scene by now. An inactive copy is not woken here.
  if (ref.scene_ && ref.scene_->started() && ref.activeInHierarchy()) ref.scene_->Wake(ref);
  return ref;
}

// In a started scene the node is only queued and stays in the tree for now; a second call does
// nothing. Otherwise it goes at once.
void Node::Destroy() {
  if (destroyPending_) return;
  if (scene_ && scene_->started()) {
    destroyPending_ = true;
    ++hierarchyChanges_;
    scene_->pendingDestroy_.push_back(this);
  } else {
    DestroyImmediate();
  }
}

void Node::DestroyImmediate() {
  // Comes before detaching, while the node still hangs in its place in the tree.
  if (scene_) scene_->NotifyDestroy(*this);
  std::unique_ptr<Node> self = DetachFromParent();
  if (scene_) scene_->Bury(std::move(self));
  // Without a scene `self` goes out of scope here and deletes the subtree. A node that had no
  // parent is owned by whoever created it.
  else self.reset();
}

// Visits this node before its children, inactive ones included. Children that the function appends
// are visited as well.
void Node::ForEach(const std::function<void(Node&)>& fn) {
  fn(*this);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEach(fn);
}

}  // namespace tp
