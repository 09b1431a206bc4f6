#pragma once
// The scene tree: named nodes with an active flag, ordered children, a rectangle and components.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/rect_transform.h"

namespace tp {

class Scene;

class Node {
 public:
  explicit Node(std::string name = "Node");
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  std::string name;

  RectTransform& rect() { return rect_; }
  const RectTransform& rect() const { return rect_; }

  // Activity.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // Hierarchy.
  Node* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Node* child(int index) const { return children_[static_cast<size_t>(index)].get(); }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  // A new empty child at the end of the children.
  Node& AddChild(std::string name);
  // Moves this node under `newParent` (nullptr: the scene's root), as its last child. With
  // keepWorldPlacement the node keeps its world position, scale and rotation.
  void SetParent(Node* newParent, bool keepWorldPlacement = false);
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->childCount() - 1 : 0); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  bool IsDescendantOf(const Node* ancestor) const;
  // Counts the changes to what takes part in a frame (activity, parents, order, destruction,
  // components added or switched), so that a walk can tell whether what it found still holds.
  static std::uint64_t HierarchyChanges() { return hierarchyChanges_; }
  static void NoteHierarchyChange() { ++hierarchyChanges_; }
  // Child by path of names, "a/b/c"; nullptr when missing.
  Node* Find(std::string_view path) const;
  Scene* scene() const;

  // Components.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    AttachComponent(std::move(owned));
    return ref;
  }
  template <class T>
  T* Get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // As Get, for the classes that tell their kind (ComponentKind): no type test, for the walks
  // that run every frame.
  template <class T>
  T* GetOfKind(ComponentKind kind) const {
    for (auto& c : components_)
      if (c->kind() == kind) return static_cast<T*>(c.get());
    return nullptr;
  }
  template <class T>
  T* GetInChildren(bool includeInactive = false) const {
    if (auto* t = Get<T>()) return t;
    for (auto& ch : children_) {
      if (!includeInactive && !ch->activeSelf()) continue;
      if (auto* t = ch->GetInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  T* GetInParent() const {
    for (const Node* n = this; n; n = n->parent_)
      if (auto* t = n->Get<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Has a component the layout step applies.
  bool placesRectangles() const { return placesRectangles_; }

  // A deep copy of this subtree under `parent` (nullptr: the scene's root), with every reference
  // between objects of the subtree pointing into the copy.
  Node& Instantiate(Node* parent) const;

  // Destroys the subtree at the end of the frame (at once when it is in no running scene).
  void Destroy();
  void DestroyImmediate();
  bool destroyPending() const { return destroyPending_; }

  // Calls `fn` for this node and every descendant, parents first.
  void ForEach(const std::function<void(Node&)>& fn);

 private:
  friend class Scene;
  friend class RectTransform;
  void AttachComponent(std::unique_ptr<Component> component);
  std::unique_ptr<Node> DetachFromParent();
  void AdoptChild(std::unique_ptr<Node> child, int index);
  std::unique_ptr<Node> CloneTree(CloneMap& map) const;
  void RemapTree(const CloneMap& map);
  void PropagateActivity(bool wasActive);
  void SetSceneRecursive(Scene* scene);

  static inline std::uint64_t hierarchyChanges_ = 0;

  RectTransform rect_;
  bool active_ = true;
  bool destroyPending_ = false;
  bool placesRectangles_ = false;
  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace tp
