#include "platform/routine.h"
namespace tp {
void StopRoutinesOf(const Component*) {}
}  // namespace tp
