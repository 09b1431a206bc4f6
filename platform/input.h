#pragma once
// Pointer input: one pointer at a time, delivered to the node under it by hit-testing canvases
// from the highest sorting order down and children from last to first. Handlers are found on the
// hit node or its nearest ancestor that has one for the event.

#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"

namespace tp {

// Which mouse button started a gesture. Touches are Left.
enum class PointerButton { Left, Right };

struct PointerEvent {
  Vec2 position;       // canvas units, y up
  Vec2 pressPosition;  // where the pointer went down
  Vec2 delta;          // movement since the previous event
  Node* pressNode = nullptr;  // node that received the pointer-down
  PointerButton button = PointerButton::Left;  // the button that went down, for the whole gesture
};

class PointerDownHandler { public: virtual ~PointerDownHandler() = default; virtual void OnPointerDown(PointerEvent&) = 0; };
class PointerUpHandler { public: virtual ~PointerUpHandler() = default; virtual void OnPointerUp(PointerEvent&) = 0; };
class PointerClickHandler { public: virtual ~PointerClickHandler() = default; virtual void OnPointerClick(PointerEvent&) = 0; };
class PointerEnterHandler { public: virtual ~PointerEnterHandler() = default; virtual void OnPointerEnter(PointerEvent&) = 0; };
class PointerExitHandler { public: virtual ~PointerExitHandler() = default; virtual void OnPointerExit(PointerEvent&) = 0; };
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(PointerEvent&) {}
  virtual void OnDrag(PointerEvent&) = 0;
  virtual void OnEndDrag(PointerEvent&) {}
};

enum class PointerEventKind { Down, Up, Click, Enter, Exit, BeginDrag, Drag, EndDrag };

// Per-node lists of callbacks by event kind (a designer's event trigger).
class EventTrigger : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public DragHandler {
  TP_COMPONENT(EventTrigger)
 public:
  using Callback = std::function<void(PointerEvent&)>;
  void Add(PointerEventKind kind, Callback callback);
  void Clear() { entries_.clear(); }

  void OnPointerDown(PointerEvent& e) override { Fire(PointerEventKind::Down, e); }
  void OnPointerUp(PointerEvent& e) override { Fire(PointerEventKind::Up, e); }
  void OnPointerClick(PointerEvent& e) override { Fire(PointerEventKind::Click, e); }
  void OnPointerEnter(PointerEvent& e) override { Fire(PointerEventKind::Enter, e); }
  void OnPointerExit(PointerEvent& e) override { Fire(PointerEventKind::Exit, e); }
  void OnBeginDrag(PointerEvent& e) override { Fire(PointerEventKind::BeginDrag, e); }
  void OnDrag(PointerEvent& e) override { Fire(PointerEventKind::Drag, e); }
  void OnEndDrag(PointerEvent& e) override { Fire(PointerEventKind::EndDrag, e); }

 private:
  void Fire(PointerEventKind kind, PointerEvent& e);
  std::vector<std::pair<PointerEventKind, Callback>> entries_;
};

// A clickable control. Each click listener carries the name of the handler it stands for
// ("StateGame.OnPenModeClicked"), which the script harness's `press` command looks for.
class Button : public Component, public PointerClickHandler, public PointerDownHandler, public PointerUpHandler {
  TP_COMPONENT(Button)
 public:
  bool interactable = true;
  // Interactable and not inside a group that turned interaction off.
  bool IsInteractable() const;

  void AddListener(std::string handlerName, std::function<void()> callback);
  void RemoveAllListeners() { listeners_.clear(); }
  bool HasHandler(const std::string& handlerName) const;
  // The handlers the listeners stand for, in the order they were added; unnamed ones left out.
  std::vector<std::string> HandlerNames() const;
  void Click();  // what a tap does

  // Listeners called on pointer down/up while interactable (button feedback effects).
  std::vector<std::function<void()>> onDown;
  std::vector<std::function<void()>> onUp;

  void OnPointerClick(PointerEvent&) override { Click(); }
  void OnPointerDown(PointerEvent&) override;
  void OnPointerUp(PointerEvent&) override;

 private:
  std::vector<std::pair<std::string, std::function<void()>>> listeners_;
};

// Keys the game listens for: the back key, the developer keys (F, S, A) and the keys of
// keyboard play.
// Plus, Minus and Zero zoom the board in, out and back to the whole board.
enum class Key { Back, F, S, A, Left, Right, Up, Down, Space, X, Tab, H, Z, Plus, Minus, Zero };

// Modifier keys held when a key went down.
struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
};

// The mouse wheel's turns this frame (notches; y > 0 away from the player, x > 0 to the right),
// where the pointer was and the modifiers held.
struct WheelTurn {
  Vec2 amount{0, 0};
  Vec2 position{0, 0};
  KeyModifiers modifiers;
};

// The input system the backends feed and the game reads.
class Input {
 public:
  // Pointer events in canvas units (y up). One pointer: a second press while down is ignored.
  // `button` is the mouse button that pressed; it stays with the gesture until the pointer is up.
  static void PointerDown(Vec2 position, PointerButton button = PointerButton::Left);
  static void PointerMove(Vec2 position);
  static void PointerUp(Vec2 position);
  // Ends the gesture in progress where it is: its pointer-down handler hears the pointer go up,
  // but nothing is clicked (a second finger came).
  static void PointerCancel(Vec2 position);
  static bool IsPointerDown();
  static Vec2 PointerPosition();
  // The button of the gesture in progress (Left when none is).
  static PointerButton PointerButtonDown();
  // The pointer moved this frame with no button down (a mouse hovering).
  static bool PointerHoveredThisFrame();

  // Keys pressed this frame. Developer keys are dropped while they are turned off.
  static void PressKey(Key key, KeyModifiers modifiers = {});
  static bool GetKeyDown(Key key);
  // Shift / Ctrl were held when a key went down this frame.
  static bool IsShiftHeld();
  static bool IsCtrlHeld();
  static void TurnWheel(Vec2 amount, Vec2 position, KeyModifiers modifiers = {});
  static WheelTurn WheelThisFrame();
  static void EndFrame();  // clears the keys, modifiers, wheel and hover of the frame

  // F, S and A solve, step and finish puzzles: the window reads them only when asked to
  // (--developer); the harness always does. On unless turned off; Reset leaves it as it is.
  static bool IsDeveloperKey(Key key);
  static void SetDeveloperKeysEnabled(bool enabled);
  static bool DeveloperKeysEnabled();
  // Forget the pointer and the keys (a new scene, tests).
  static void Reset();

  // One touch at a time (the game asks for this at start).
  static void SetMultiTouch(bool enabled);
  static bool MultiTouch();

  // Topmost node that catches a hit at this canvas point, or nullptr.
  static Node* HitTest(Vec2 position);
  // Drag starts once the pointer moved this far from where it went down (canvas units).
  static constexpr float kDragThreshold = 10.0f;
};

}  // namespace tp
