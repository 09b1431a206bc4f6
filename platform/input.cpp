#include "platform/input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/error_guard.h"
#include "platform/fingers.h"
#include "platform/hit_test.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace tp {

// ---- Event trigger and button ------------------------------------------------------------

void EventTrigger::Add(PointerEventKind kind, Callback callback) {
  entries_.emplace_back(kind, std::move(callback));
}

void EventTrigger::Fire(PointerEventKind kind, PointerEvent& e) {
  // A callback may add entries; walk a copy of the current ones.
  auto entries = entries_;
  const std::string name = node().name;  // a callback may destroy the node
  for (auto& entry : entries)
    if (entry.first == kind && entry.second)
      Guarded([&] { return "Event trigger of " + NodeLabel(name); }, [&] { entry.second(e); });
}

bool Button::IsInteractable() const {
  if (!interactable || !enabled()) return false;
  for (const Node* n = &node(); n; n = n->parent()) {
    if (auto* group = n->GetOfKind<OpacityGroup>(ComponentKind::OpacityGroup); group && group->enabled()) {
      if (!group->interactable) return false;
      if (group->ignoreParentGroups) break;
    }
  }
  return true;
}

void Button::AddListener(std::string handlerName, std::function<void()> callback) {
  listeners_.emplace_back(std::move(handlerName), std::move(callback));
}

bool Button::HasHandler(const std::string& handlerName) const {
  for (auto& [name, callback] : listeners_)
    if (name == handlerName) return true;
  return false;
}

std::vector<std::string> Button::HandlerNames() const {
  std::vector<std::string> names;
  for (auto& [name, callback] : listeners_)
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  return names;
}

void Button::Click() {
  if (!IsInteractable() || !node().activeInHierarchy()) return;
  auto listeners = listeners_;
  const std::string nodeName = node().name;  // a listener may destroy the button
  for (auto& listener : listeners)
    if (listener.second) Guarded([&] { return listener.first + " on " + NodeLabel(nodeName); }, listener.second);
}

namespace {
void CallFeedback(const Button& button, std::vector<std::function<void()>> listeners) {
  const std::string nodeName = button.node().name;
  for (auto& f : listeners)
    if (f) Guarded([&] { return "Button feedback on " + NodeLabel(nodeName); }, f);
}
}  // namespace

void Button::OnPointerDown(PointerEvent&) {
  if (IsInteractable()) CallFeedback(*this, onDown);
}

void Button::OnPointerUp(PointerEvent&) {
  if (IsInteractable()) CallFeedback(*this, onUp);
}

// ---- The input system ---------------------------------------------------------------------

namespace {

struct PointerState {
  bool down = false;
  bool dragging = false;
  Vec2 position;
  Vec2 pressPosition;
  Node* pressNode = nullptr;   // what the hit test found at the press
  Node* downTarget = nullptr;  // node whose handler took the pointer-down
  Node* clickTarget = nullptr;
  Node* dragTarget = nullptr;
  Node* hovered = nullptr;
  PointerButton button = PointerButton::Left;
};

constexpr size_t kKeyCount = static_cast<size_t>(Key::Zero) + 1;

PointerState g_pointer;
std::array<bool, kKeyCount> g_keys{};
KeyModifiers g_modifiers;
WheelTurn g_wheel;
bool g_hoveredThisFrame = false;
// Off until a developer asks: F, S and A finish, save and fill puzzles.
bool g_developerKeys = false;
bool g_multiTouch = true;

template <class Handler>
Handler* FindHandler(Node* from, Node** owner = nullptr) {
  for (Node* n = from; n; n = n->parent()) {
    if (!n->activeInHierarchy()) continue;
    for (auto& c : n->components()) {
      if (!c->enabled()) continue;
      if (auto* h = dynamic_cast<Handler*>(c.get())) {
        if (owner) *owner = n;
        return h;
      }
    }
  }
  return nullptr;
}

// Hands the event to the nearest handler from `from` up and tells which node took it. A handler
// that throws is logged naming that node, and the gesture goes on.
template <class Handler>
Handler* Send(Node* from, const char* event, void (Handler::*method)(PointerEvent&), PointerEvent& e,
              Node** owner = nullptr) {
  Node* found = nullptr;
  Handler* h = FindHandler<Handler>(from, &found);
  if (owner) *owner = found;
  if (!h) return nullptr;
  const std::string name = found->name;  // the handler may destroy its node
  Guarded([&] { return std::string(event) + " of " + NodeLabel(name); }, [&] { (h->*method)(e); });
  return h;
}

Node* Root() {
  Scene* scene = Scene::Current();
  return scene ? &scene->root() : nullptr;
}

// Nodes may have been destroyed since the press: keep only those still in the scene.
// A node found in the tree stays there until the tree changes: the last few found are not
// looked for again (a drag asks about its target on every move).
bool Alive(Node* node) {
  if (node == nullptr) return false;
  Node* root = Root();
  if (root == nullptr) return false;
  struct Found {
    const Node* node = nullptr;
    const Node* root = nullptr;
    std::uint64_t at = 0;
  };
  static std::array<Found, 4> recent;
  static size_t next = 0;
  const std::uint64_t now = Node::HierarchyChanges();
  for (const Found& f : recent)
    if (f.node == node && f.root == root && f.at == now) return true;
  bool found = false;
  root->ForEach([&](Node& n) { found = found || &n == node; });
  if (!found || node->destroyPending()) return false;
  recent[next] = {node, root, now};
  next = (next + 1) % recent.size();
  return true;
}

PointerEvent MakeEvent(Vec2 position, Vec2 delta) {
  PointerEvent e;
  e.position = position;
  e.pressPosition = g_pointer.pressPosition;
  e.delta = delta;
  e.pressNode = g_pointer.pressNode;
  e.button = g_pointer.button;
  return e;
}

void UpdateHover(Vec2 position) {
  Node* root = Root();
  Node* hit = root ? HitTestScene(*root, position) : nullptr;
  if (hit == g_pointer.hovered) return;
  PointerEvent e = MakeEvent(position, {});
  if (Alive(g_pointer.hovered)) Send(g_pointer.hovered, "Pointer exit", &PointerExitHandler::OnPointerExit, e);
  g_pointer.hovered = hit;
  if (hit) Send(hit, "Pointer enter", &PointerEnterHandler::OnPointerEnter, e);
}

}  // namespace

void Input::PointerDown(Vec2 position, PointerButton button) {
  if (g_pointer.down) return;  // one pointer at a time
  Node* root = Root();
  g_pointer = PointerState{};
  g_pointer.down = true;
  g_pointer.button = button;
  g_pointer.position = g_pointer.pressPosition = position;
  UpdateHover(position);
  Node* hit = root ? HitTestScene(*root, position) : nullptr;
  g_pointer.pressNode = hit;
  g_pointer.hovered = hit;
  if (!hit) return;
  FindHandler<PointerClickHandler>(hit, &g_pointer.clickTarget);
  FindHandler<DragHandler>(hit, &g_pointer.dragTarget);
  PointerEvent e = MakeEvent(position, {});
  Send(hit, "Pointer down", &PointerDownHandler::OnPointerDown, e, &g_pointer.downTarget);
}

void Input::PointerMove(Vec2 position) {
  const Vec2 delta = position - g_pointer.position;
  g_pointer.position = position;
  UpdateHover(position);
  if (!g_pointer.down) {
    g_hoveredThisFrame = true;
    return;
  }
  if (!g_pointer.dragging && g_pointer.dragTarget) {
    const Vec2 moved = position - g_pointer.pressPosition;
    if (std::hypot(moved.x, moved.y) >= kDragThreshold && Alive(g_pointer.dragTarget)) {
      g_pointer.dragging = true;
      // A drag taken by another object than the press cancels the press.
      if (g_pointer.dragTarget != g_pointer.clickTarget) g_pointer.clickTarget = nullptr;
      PointerEvent e = MakeEvent(position, delta);
      Send(g_pointer.dragTarget, "Begin drag", &DragHandler::OnBeginDrag, e);
    }
  }
  if (g_pointer.dragging && Alive(g_pointer.dragTarget)) {
    PointerEvent e = MakeEvent(position, delta);
    Send(g_pointer.dragTarget, "Drag", &DragHandler::OnDrag, e);
  }
}

void Input::PointerUp(Vec2 position) {
  if (!g_pointer.down) return;
  if (position.x != g_pointer.position.x || position.y != g_pointer.position.y) PointerMove(position);
  PointerEvent e = MakeEvent(position, {});
  if (Alive(g_pointer.downTarget)) Send(g_pointer.downTarget, "Pointer up", &PointerUpHandler::OnPointerUp, e);
  Node* root = Root();
  Node* hit = root ? HitTestScene(*root, position) : nullptr;
  Node* clickUnder = nullptr;
  if (hit) FindHandler<PointerClickHandler>(hit, &clickUnder);
  if (clickUnder && clickUnder == g_pointer.clickTarget && Alive(clickUnder))
    Send(clickUnder, "Pointer click", &PointerClickHandler::OnPointerClick, e);
  if (g_pointer.dragging && Alive(g_pointer.dragTarget)) Send(g_pointer.dragTarget, "End drag", &DragHandler::OnEndDrag, e);
  Node* hovered = g_pointer.hovered;
  g_pointer = PointerState{};
  g_pointer.position = position;
  g_pointer.hovered = hovered;
}

void Input::PointerCancel(Vec2 position) {
  if (!g_pointer.down) return;
  PointerEvent e = MakeEvent(position, {});
  if (Alive(g_pointer.downTarget)) Send(g_pointer.downTarget, "Pointer up", &PointerUpHandler::OnPointerUp, e);
  if (g_pointer.dragging && Alive(g_pointer.dragTarget)) Send(g_pointer.dragTarget, "End drag", &DragHandler::OnEndDrag, e);
  Node* hovered = g_pointer.hovered;
  g_pointer = PointerState{};
  g_pointer.position = position;
  g_pointer.hovered = hovered;
}

bool Input::IsPointerDown() { return g_pointer.down; }
Vec2 Input::PointerPosition() { return g_pointer.position; }
PointerButton Input::PointerButtonDown() { return g_pointer.down ? g_pointer.button : PointerButton::Left; }
bool Input::PointerHoveredThisFrame() { return g_hoveredThisFrame; }

void Input::PressKey(Key key, KeyModifiers modifiers) {
  if (IsDeveloperKey(key) && !g_developerKeys) return;
  g_keys[static_cast<size_t>(key)] = true;
  g_modifiers.shift = g_modifiers.shift || modifiers.shift;
  g_modifiers.ctrl = g_modifiers.ctrl || modifiers.ctrl;
}

bool Input::GetKeyDown(Key key) { return g_keys[static_cast<size_t>(key)]; }
bool Input::IsShiftHeld() { return g_modifiers.shift; }
bool Input::IsCtrlHeld() { return g_modifiers.ctrl; }

void Input::TurnWheel(Vec2 amount, Vec2 position, KeyModifiers modifiers) {
  g_wheel.amount += amount;
  g_wheel.position = position;
  g_wheel.modifiers.shift = g_wheel.modifiers.shift || modifiers.shift;
  g_wheel.modifiers.ctrl = g_wheel.modifiers.ctrl || modifiers.ctrl;
}

WheelTurn Input::WheelThisFrame() { return g_wheel; }

void Input::EndFrame() {
  g_keys.fill(false);
  g_wheel = {};
  g_modifiers = {};
  g_hoveredThisFrame = false;
}

void Input::Reset() {
  g_pointer = PointerState{};
  Fingers::Reset();
  EndFrame();
}

bool Input::IsDeveloperKey(Key key) { return key == Key::F || key == Key::S || key == Key::A; }
void Input::SetDeveloperKeysEnabled(bool enabled) { g_developerKeys = enabled; }
bool Input::DeveloperKeysEnabled() { return g_developerKeys; }

void Input::SetMultiTouch(bool enabled) { g_multiTouch = enabled; }
bool Input::MultiTouch() { return g_multiTouch; }

Node* Input::HitTest(Vec2 position) {
  Node* root = Root();
  return root ? HitTestScene(*root, position) : nullptr;
}

}  // namespace tp
