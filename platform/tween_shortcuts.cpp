#include "platform/tween_shortcuts.h"

#include <utility>

#include "platform/component.h"
#include "platform/rect_transform.h"
#include "platform/ui.h"

namespace tp {
namespace {

// A value tween whose target is the object it writes into.
template <class T, class Getter, class Setter>
std::shared_ptr<ValueTween<T>> Targeted(const void* target, Getter getter, Setter setter, T end,
                                        float duration) {
  auto tween = MakeValueTween<T>(std::move(getter), std::move(setter), end, duration);
  tween->SetTarget(target);
  return tween;
}

// Components are destroyed as Components: their tweens are filed under that address.
const void* TargetOf(const Component& component) { return &component; }

}  // namespace

Vec2TweenPtr AnchorMinTo(RectTransform& rect, Vec2 end, float duration) {
  return Targeted<Vec2>(
      &rect, [&rect] { return rect.anchorMin.value(); }, [&rect](Vec2 v) { rect.anchorMin = v; }, end,
      duration);
}

Vec2TweenPtr AnchorMaxTo(RectTransform& rect, Vec2 end, float duration) {
  return Targeted<Vec2>(
      &rect, [&rect] { return rect.anchorMax.value(); }, [&rect](Vec2 v) { rect.anchorMax = v; }, end,
      duration);
}

Vec2TweenPtr AnchoredPositionTo(RectTransform& rect, Vec2 end, float duration) {
  return Targeted<Vec2>(
      &rect, [&rect] { return rect.anchoredPosition.value(); },
      [&rect](Vec2 v) { rect.anchoredPosition = v; }, end, duration);
}

Vec2TweenPtr SizeDeltaTo(RectTransform& rect, Vec2 end, float duration) {
  return Targeted<Vec2>(
      &rect, [&rect] { return rect.sizeDelta.value(); }, [&rect](Vec2 v) { rect.sizeDelta = v; }, end,
      duration);
}

Vec2TweenPtr OffsetMinTo(RectTransform& rect, Vec2 end, float duration) {
  return Targeted<Vec2>(
      &rect, [&rect] { return rect.offsetMin(); }, [&rect](Vec2 v) { rect.SetOffsetMin(v); }, end,
      duration);
}

Vec2TweenPtr OffsetMaxTo(RectTransform& rect, Vec2 end, float duration) {
  return Targeted<Vec2>(
      &rect, [&rect] { return rect.offsetMax(); }, [&rect](Vec2 v) { rect.SetOffsetMax(v); }, end,
      duration);
}

Vec2TweenPtr ScaleTo(RectTransform& rect, Vec2 end, float duration) {
  return Targeted<Vec2>(
      &rect, [&rect] { return rect.localScale.value(); }, [&rect](Vec2 v) { rect.localScale = v; }, end,
      duration);
}

Vec2TweenPtr ScaleTo(RectTransform& rect, float end, float duration) {
  return ScaleTo(rect, Vec2{end, end}, duration);
}

FloatTweenPtr RotationTo(RectTransform& rect, float degrees, float duration) {
  return Targeted<float>(
      &rect, [&rect] { return rect.localRotation.value(); },
      [&rect](float v) { rect.localRotation = v; }, degrees, duration);
}

ColorTweenPtr ColorTo(Graphic& graphic, Color end, float duration) {
  return Targeted<Color>(
      TargetOf(graphic), [&graphic] { return graphic.color; },
      [&graphic](Color c) { graphic.color = c; }, end, duration);
}

FloatTweenPtr FadeTo(Graphic& graphic, float alpha, float duration) {
  return Targeted<float>(
      TargetOf(graphic), [&graphic] { return graphic.color.a; },
      [&graphic](float a) { graphic.color.a = a; }, alpha, duration);
}

FloatTweenPtr FadeTo(OpacityGroup& group, float alpha, float duration) {
  return Targeted<float>(
      TargetOf(group), [&group] { return group.alpha; }, [&group](float a) { group.alpha = a; },
      alpha, duration);
}

FloatTweenPtr FillTo(Image& image, float amount, float duration) {
  return Targeted<float>(
      TargetOf(image), [&image] { return image.fillAmount; },
      [&image](float a) { image.SetFillAmount(a); }, amount, duration);
}

}  // namespace tp
