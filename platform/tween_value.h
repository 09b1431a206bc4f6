#pragma once
// A tween of one value (float, Vec2 or Color) read and written through a getter and a setter.

#include <functional>
#include <memory>
#include <utility>

#include "platform/geometry.h"
#include "platform/tween_core.h"

namespace tp {

// Straight-line blends that keep overshooting eases' values beyond the end points.
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Mix(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
inline Color Mix(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }

template <class T>
class ValueTween final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  ValueTween(Getter getter, Setter setter, T end, float duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  // Starts from `start` instead of the current value, and shows it at once. It returns the
  // typed handle, so chain it before the general settings (which return a TweenPtr).
  std::shared_ptr<ValueTween> From(T start) {
    start_ = start;
    hasFrom_ = true;
    if (IsActive()) setter_(start_);
    return std::static_pointer_cast<ValueTween>(shared_from_this());
  }

  T startValue() const { return start_; }
  T endValue() const { return end_; }

 protected:
  void Begin() override {
    if (!hasFrom_) start_ = getter_();
  }
  void Render(float time) override { setter_(Mix(start_, end_, Eased(time))); }

 private:
  Getter getter_;
  Setter setter_;
  T start_{};
  T end_;
  bool hasFrom_ = false;
};

using FloatTweenPtr = std::shared_ptr<ValueTween<float>>;
using Vec2TweenPtr = std::shared_ptr<ValueTween<Vec2>>;
using ColorTweenPtr = std::shared_ptr<ValueTween<Color>>;

// Animates whatever the getter reads and the setter writes to `end` over `duration` seconds.
// Give it a target (SetTarget) when the setter writes into an object that may be destroyed.
template <class T>
std::shared_ptr<ValueTween<T>> MakeValueTween(typename ValueTween<T>::Getter getter,
                                              typename ValueTween<T>::Setter setter, T end,
                                              float duration) {
  auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
  Tweens::Add(tween);
  return tween;
}

inline FloatTweenPtr To(std::function<float()> getter, std::function<void(float)> setter,
                        float end, float duration) {
  return MakeValueTween<float>(std::move(getter), std::move(setter), end, duration);
}
inline Vec2TweenPtr To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end,
                       float duration) {
  return MakeValueTween<Vec2>(std::move(getter), std::move(setter), end, duration);
}
inline ColorTweenPtr To(std::function<Color()> getter, std::function<void(Color)> setter,
                        Color end, float duration) {
  return MakeValueTween<Color>(std::move(getter), std::move(setter), end, duration);
}

// A tween with nothing but a callback, called after `delay` seconds (game or real time).
TweenPtr DelayedCall(float delay, std::function<void()> fn, bool realTime = false);

}  // namespace tp
