#include "platform/tween.h"
namespace tp {
void KillTweensOfDestroyedTarget(const void*) {}
}  // namespace tp
