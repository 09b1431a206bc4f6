#pragma once
// The running scene: a root node that owns every object, and the per-frame lifecycle calls.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/canvas_shape.h"
#include "platform/node.h"

namespace tp {

class Scene {
 public:
  Scene();
  ~Scene();

  Node& root() { return *root_; }

  // The design canvas, the root's size in design units. It takes the shape of the screen the
  // scene is shown on; layouts anchored to its edges follow it.
  Vec2 canvasSize() const { return root_->rect().sizeDelta; }
  void FitCanvasToScreen(float screenWidth, float screenHeight);
  // What of the canvas a cut-out or a home indicator covers, as the platform reports it.
  const SafeArea& safeArea() const { return safeArea_; }
  void SetSafeArea(const SafeArea& area) { safeArea_ = area; }
  // The colour of the bars around the canvas where the screen is wider or taller than it grows.
  Color barColor{0.0f, 0.0f, 0.0f, 1.0f};

  // Called once after the designer code has built the tree: awake and enable every active
  // component. From then on new components and copies wake at once.
  void Start();
  bool started() const { return started_; }

  // One frame's behaviour step: Start (first frame of a component) then Update, in tree order.
  void UpdateBehaviours();
  // Runs Start of the behaviours that came into the running hierarchy after the updates (a scene
  // shown by a load, a pop-up opened by a callback), so that the frame is drawn with them ready.
  // Their first Update comes with the next frame.
  void StartNewBehaviours();
  // Deletes the subtrees whose destruction was asked for this frame.
  void FlushDestroyed();

  // Tells every awake component that the app goes to the background / returns, or ends.
  void BroadcastApplicationPause(bool paused);
  void BroadcastApplicationQuit();

  // The scene the game runs in (one at a time).
  static Scene* Current();
  static void SetCurrent(Scene* scene);

 private:
  friend class Node;
  friend class Component;
  void Wake(Node& node);
  // The enabled components of the active part of a subtree, in tree order.
  static void CollectEnabled(Node& node, std::vector<Component*>& out);
  // Collects the list again when something changed since; true when it did.
  bool RefreshUpdateList();
  void Enable(Component& component);
  void Disable(Component& component);
  void NotifyDestroy(Node& node);
  // Keeps a removed subtree alive until the frame's iteration is over.
  void Bury(std::unique_ptr<Node> node);

  std::unique_ptr<Node> root_;
  SafeArea safeArea_;
  std::vector<Node*> pendingDestroy_;
  // The enabled components of the running hierarchy, in tree order, as of a count of changes.
  std::vector<Component*> updateList_;
  std::uint64_t updateListAt_ = 0;
  bool updateListValid_ = false;
  std::vector<std::unique_ptr<Node>> graveyard_;
  int iterating_ = 0;
  bool started_ = false;
};

}  // namespace tp
