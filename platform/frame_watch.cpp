#include "platform/frame_watch.h"

#include <cstring>
#include <functional>
#include <string_view>

#include "platform/input.h"
#include "platform/main_thread.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/scene_loading.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "platform/video.h"

namespace tp {

namespace {

// Order-dependent mixing of 64-bit words.
class Hasher {
 public:
  void Add(std::uint64_t v) { h_ = (h_ ^ v) * 0x100000001b3ULL + 0x9e3779b97f4a7c15ULL; }
  void Add(float v) {
    std::uint32_t bits = 0;  // the float's own bits (the browser's library has no bit_cast yet)
    std::memcpy(&bits, &v, sizeof bits);
    Add(static_cast<std::uint64_t>(bits));
  }
  void Add(bool v) { Add(static_cast<std::uint64_t>(v)); }
  void Add(int v) { Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
  void Add(const void* p) { Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
  void Add(Color c) {
    Add(c.r);
    Add(c.g);
    Add(c.b);
    Add(c.a);
  }
  void Add(std::string_view s) { Add(static_cast<std::uint64_t>(std::hash<std::string_view>{}(s))); }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

// What the walk over the tree learns besides the signature.
struct Motion {
  bool animating = false;  // confetti or a video plays: drawn every frame
  bool ticking = false;    // an Update moves something on: frames run, drawn when they change
};

// Whether the component changes the screen by itself.
void AddMotion(const Component& c, Motion& motion) {
  if (!c.enabled()) return;
  motion.ticking = motion.ticking || c.KeepsFramesComing();
  if (c.kind() == ComponentKind::Particles)
    motion.animating = motion.animating || static_cast<const ParticleEffect&>(c).IsAlive();
  else if (c.kind() == ComponentKind::Video)
    motion.animating = motion.animating || static_cast<const VideoPlayer&>(c).isPlaying();
}

void AddComponent(Hasher& h, const Component& c, Motion& motion) {
  h.Add(c.enabled());
  AddMotion(c, motion);
  if (c.isGraphic()) h.Add(static_cast<const Graphic&>(c).color);
  switch (c.kind()) {
    case ComponentKind::Image: {
      const auto& image = static_cast<const Image&>(c);
      h.Add(image.sprite.get());
      h.Add(static_cast<int>(image.type));
      h.Add(static_cast<int>(image.fillMethod));
      h.Add(image.fillOrigin);
      h.Add(image.fillClockwise);
      h.Add(image.fillAmount);
      h.Add(image.preserveAspect);
      break;
    }
    case ComponentKind::RawImage: h.Add(static_cast<const RawImage&>(c).texture.get()); break;
    case ComponentKind::Text: {
      const auto& text = static_cast<const Text&>(c);
      h.Add(std::string_view(text.text));
      h.Add(text.fontSize);
      h.Add(static_cast<int>(text.alignment));
      h.Add(text.wrap);
      h.Add(text.richText);
      h.Add(text.bold);
      h.Add(text.lineSpacing);
      break;
    }
    case ComponentKind::OpacityGroup: {
      const auto& group = static_cast<const OpacityGroup&>(c);
      h.Add(group.alpha);
      h.Add(group.ignoreParentGroups);
      break;
    }
    case ComponentKind::Canvas: h.Add(static_cast<const Canvas&>(c).sortingOrder); break;
    case ComponentKind::Particles:
    case ComponentKind::Video:
    case ComponentKind::ClipArea:
    case ComponentKind::Other: break;
  }
}

bool HasEnabledCanvas(const Node& node) {
  for (const auto& c : node.components())
    if (c->isCanvas() && c->enabled()) return true;
  return false;
}

// Only what lies under an enabled canvas is drawn: a screen hidden by switching its canvas off
// may go on moving (a glint on a hidden card) without a frame to draw. Its motion still counts.
void AddTree(Hasher& h, Node& node, Motion& motion, bool underCanvas) {
  if (!node.activeSelf() || node.destroyPending()) return;
  const bool drawn = underCanvas || HasEnabledCanvas(node);
  h.Add(&node);
  h.Add(drawn);
  if (!drawn) {
    // Whatever it shows stays out of sight; what a canvas switched on inside it shows counts.
    for (const auto& c : node.components()) AddMotion(*c, motion);
    h.Add(static_cast<int>(node.children().size()));
    for (const auto& child : node.children()) AddTree(h, *child, motion, false);
    return;
  }
  const Affine m = node.rect().LocalToWorld();
  const Rect r = node.rect().rect();
  for (float v : {m.a, m.b, m.c, m.d, m.tx, m.ty, r.x, r.y, r.width, r.height}) h.Add(v);
  for (const auto& c : node.components()) AddComponent(h, *c, motion);
  h.Add(static_cast<int>(node.children().size()));
  for (const auto& child : node.children()) AddTree(h, *child, motion, true);
}

}  // namespace

std::uint64_t FrameWatch::Signature(Node& root, bool& animating) {
  Hasher h;
  Motion motion;
  AddTree(h, root, motion, false);
  animating = animating || motion.animating;
  return h.value();
}

bool FrameWatch::ShouldDraw(Node& root) {
  // Routines waiting for time or a condition need no frame before they are due.
  const bool running = Tweens::ActiveCount() > 0 || MainThread::Pending() > 0 || Input::IsPointerDown() ||
                       SceneLoading::NeedsFrames();
  Hasher h;
  Motion motion;
  AddTree(h, root, motion, false);
  const std::uint64_t shown = h.value();
  const bool animating = motion.animating;
  const bool changed = forced_ > 0 || !known_ || shown != drawn_;
  sleepSeconds_ = running || animating || motion.ticking || changed ? 0.0f : Routines::RealSecondsUntilDue();
  if (forced_ > 0) --forced_;
  drawn_ = shown;
  known_ = true;
  // Confetti moves inside its component: drawn every frame while it plays.
  return changed || animating;
}

}  // namespace tp
