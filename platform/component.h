#pragma once
// A component attached to a node: drawables, input handlers and the game's behaviours.
// Behaviours get awake / start / update / enable / disable / destroy calls from the frame loop;
// update runs only while the node is active in the hierarchy and the component is enabled.

#include <memory>
#include <unordered_map>

namespace tp {

class Node;
class RectTransform;

// Old → new objects while a subtree is copied, so that copies refer to their own children.
class CloneMap {
 public:
  void Add(const void* from, void* to) { map_[from] = to; }
  // Points `ref` at the copy of what it referred to, when that object was copied too.
  template <class T>
  void Remap(T*& ref) const {
    if (ref == nullptr) return;
    auto it = map_.find(static_cast<const void*>(ref));
    if (it != map_.end()) ref = static_cast<T*>(it->second);
  }

 private:
  std::unordered_map<const void*, void*> map_;
};

// What a component is, for the walks that run over every component of the tree each frame
// (drawing, the frame watch): a switch on this costs nothing, a type test costs a string
// comparison per class of the hierarchy.
enum class ComponentKind : unsigned char {
  Other,
  Image,
  RawImage,
  Text,
  OpacityGroup,
  Canvas,
  Particles,
  Video,
  ClipArea,
};

class Component {
 public:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  Node& node() const { return *node_; }
  RectTransform& rect() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Active in the hierarchy and enabled: the component takes part in the frame.
  bool isActiveAndEnabled() const;

  // A copy for a cloned node; write with TP_COMPONENT(ClassName) in the class body.
  virtual std::unique_ptr<Component> Clone() const = 0;
  // After a subtree copy: point references to nodes/components of the original at the copies.
  virtual void RemapReferences(const CloneMap&) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base update does nothing: a component that keeps it is not called again (most drawables
  // and handlers), so a still screen costs little however many squares it shows.
  virtual void Update() { updates_ = false; }
  // True while the component's Update moves something on by itself (a countdown, a slideshow, a
  // timer): the window then keeps running frames instead of sleeping until the next event.
  virtual bool KeepsFramesComing() const { return false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnRectTransformDimensionsChange() {}
  // True for the components the layout step applies (aspect keepers, layout groups), so that it
  // looks for them only on the nodes that have one.
  virtual bool PlacesRectangles() const { return false; }
  // The app goes to the background (true) or returns (false).
  virtual void OnApplicationPause(bool /*paused*/) {}
  // The app is about to end.
  virtual void OnApplicationQuit() {}

  // What the frame's hottest walks (hit testing, the canvas list) ask of every component, told
  // without a type test: whether it is drawn (a Graphic) or a root of drawing (a Canvas).
  bool isGraphic() const { return (kinds_ & kGraphicKind) != 0; }
  bool isCanvas() const { return (kinds_ & kCanvasKind) != 0; }
  ComponentKind kind() const { return kind_; }

 protected:
  static constexpr unsigned char kGraphicKind = 1;
  static constexpr unsigned char kCanvasKind = 2;
  void AddKind(unsigned char kind) { kinds_ = static_cast<unsigned char>(kinds_ | kind); }
  void SetKind(ComponentKind kind) { kind_ = kind; }

 private:
  friend class Node;
  friend class Scene;
  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;
  bool updates_ = true;  // until its Update turns out to be the base one
  unsigned char kinds_ = 0;
  ComponentKind kind_ = ComponentKind::Other;
};

}  // namespace tp

// Gives a component class its Clone(): a copy made by the copy constructor.
#define TP_COMPONENT(ClassName)                                       \
 public:                                                              \
  std::unique_ptr<::tp::Component> Clone() const override {           \
    return std::make_unique<ClassName>(*this);                        \
  }
