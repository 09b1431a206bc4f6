#pragma once
// Stepwise routines. (Placeholder: the coroutine scheduler is being written.)
namespace tp {
class Component;
// Ends every routine owned by this component; called when it is disabled or destroyed.
void StopRoutinesOf(const Component* owner);
}  // namespace tp
