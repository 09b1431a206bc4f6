#pragma once
// Ready-made tweens on the engine's objects. Each one's target is the object it animates, so
// Tweens::Kill(&object) stops it and destroying the object kills it.

#include "platform/geometry.h"
#include "platform/tween_value.h"

namespace tp {

class RectTransform;
class Graphic;
class Image;
class OpacityGroup;

// Rectangle: each anchor on its own (a panel slide animates both, as two tweens).
Vec2TweenPtr AnchorMinTo(RectTransform& rect, Vec2 end, float duration);
Vec2TweenPtr AnchorMaxTo(RectTransform& rect, Vec2 end, float duration);
Vec2TweenPtr AnchoredPositionTo(RectTransform& rect, Vec2 end, float duration);
Vec2TweenPtr SizeDeltaTo(RectTransform& rect, Vec2 end, float duration);
Vec2TweenPtr OffsetMinTo(RectTransform& rect, Vec2 end, float duration);
Vec2TweenPtr OffsetMaxTo(RectTransform& rect, Vec2 end, float duration);
Vec2TweenPtr ScaleTo(RectTransform& rect, Vec2 end, float duration);
Vec2TweenPtr ScaleTo(RectTransform& rect, float end, float duration);
FloatTweenPtr RotationTo(RectTransform& rect, float degrees, float duration);

// Drawables (images, raw images, texts): colour, or only the alpha of it.
ColorTweenPtr ColorTo(Graphic& graphic, Color end, float duration);
FloatTweenPtr FadeTo(Graphic& graphic, float alpha, float duration);
FloatTweenPtr FadeTo(OpacityGroup& group, float alpha, float duration);
// Fill amount, kept within 0..1 however far the tween goes.
FloatTweenPtr FillTo(Image& image, float amount, float duration);

// Punches: a blow of size `punch` that swings back and forth `vibrato` times a second around the
// start value, dying out, and ends exactly on it. elasticity 0..1: how far each swing goes past
// the start value on the way back (0: never past it, 1: as far as the swing before).
TweenPtr PunchScale(RectTransform& rect, Vec2 punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
TweenPtr PunchPosition(RectTransform& rect, Vec2 punch, float duration, int vibrato = 10,
                       float elasticity = 1.0f);
TweenPtr PunchRotation(RectTransform& rect, float degrees, float duration, int vibrato = 10,
                       float elasticity = 1.0f);

// Punches and shakes walk their own path: SetEase does not change them.
// Shakes: random jolts up to `strength` around the start value, dying out, ending on it.
// They draw from the game's one random source, so seeded runs repeat.
TweenPtr ShakePosition(RectTransform& rect, float duration, float strength, int vibrato = 10);
TweenPtr ShakeScale(RectTransform& rect, float duration, float strength, int vibrato = 10);

}  // namespace tp
