#pragma once
// Value animation. (Placeholder: the full tween engine is being written.)
namespace tp {
// Kills every tween whose target is this object; called when a node or component is destroyed.
void KillTweensOfDestroyedTarget(const void* target);
}  // namespace tp
