#include "platform/component.h"

#include "platform/node.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace tp {

// A copy starts a fresh life: it belongs to no node yet and has not been woken.
Component::Component(const Component& other) : enabled_(other.enabled_), kinds_(other.kinds_), kind_(other.kind_) {}

Component::~Component() {
  StopRoutinesOf(this);
  KillTweensOfDestroyedTarget(this);
}

RectTransform& Component::rect() const { return node_->rect(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && node_ != nullptr && node_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Node::NoteHierarchyChange();
  Scene* scene = node_ ? node_->scene() : nullptr;
  if (scene == nullptr || !scene->started() || !node_->activeInHierarchy()) return;
  if (enabled)
    scene->Enable(*this);
  else
    scene->Disable(*this);
}

}  // namespace tp
