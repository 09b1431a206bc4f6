#pragma once
// Named eases: how a tween's progress 0..1 maps to the share of the way it has gone.
// Every ease maps 0 to 0 and 1 to 1; the back eases overshoot in between.

namespace tp {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InCirc, OutCirc, InOutCirc,
  InQuad, OutQuad, InOutQuad,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

// The eased value of progress t (0..1).
float ApplyEase(Ease ease, float t);

}  // namespace tp
