#pragma once
// One frame of the game, in the engine's fixed order: input events (already delivered by the
// backend) → behaviour updates → routines → tweens and delayed calls → main-thread queue →
// scene loading → start of the behaviours that came in → layout → draw.

#include <functional>

namespace tp {

class Scene;

class Frame {
 public:
  // Runs one frame that lasted `realDelta` seconds of real time. `draw` may be empty.
  static void Run(Scene& scene, float realDelta, const std::function<void()>& draw = {});
};

}  // namespace tp
