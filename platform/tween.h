#pragma once
// Value animation: tweens, sequences, delayed calls and the shortcuts on the engine's objects.
//
//   FadeTo(image, 0.0f, 0.4f)->SetDelay(0.1f)->SetUpdate(true);
//   AnchorMinTo(rect, posMin, 0.4f)->SetEase(curve)->OnComplete([&] { ... });
//   Tweens::Kill(&rect);        // stop them where they are
//   Tweens::Kill(&rect, true);  // or jump them to their ends first
//   DelayedCall(1.0f, [&] { ... }, /*realTime=*/true);

#include "platform/tween_core.h"
#include "platform/tween_sequence.h"
#include "platform/tween_shortcuts.h"
#include "platform/tween_value.h"
