// Punches and shakes: a path of offsets around the start value, walked in segments that each
// ease out, ending on offset zero. Later segments last longer, so the swings slow as they die.

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/rect_transform.h"
#include "platform/tween_shortcuts.h"

namespace tp {
namespace {

template <class T>
class OffsetPathTween final : public Tween {
 public:
  OffsetPathTween(std::function<T()> getter, std::function<void(T)> setter,
                  std::vector<T> offsets, std::vector<float> segmentEnds, float duration)
      : Tween(duration),
        getter_(std::move(getter)),
        setter_(std::move(setter)),
        offsets_(std::move(offsets)),
        segmentEnds_(std::move(segmentEnds)) {}

 protected:
  void Begin() override { start_ = getter_(); }
  void Render(float time) override {
    const float progress = duration() > 0.0f ? time / duration() : 1.0f;
    setter_(start_ + OffsetAt(progress));
  }

 private:
  T OffsetAt(float progress) const {
    if (progress >= 1.0f) return T{};
    size_t i = 0;
    while (i + 1 < segmentEnds_.size() && progress > segmentEnds_[i]) ++i;
    const float begin = i > 0 ? segmentEnds_[i - 1] : 0.0f;
    const float length = segmentEnds_[i] - begin;
    const float f = length > 0.0f ? std::clamp((progress - begin) / length, 0.0f, 1.0f) : 1.0f;
    const T from = i > 0 ? offsets_[i - 1] : T{};
    return Mix(from, offsets_[i], ApplyEase(Ease::OutQuad, f));
  }

  std::function<T()> getter_;
  std::function<void(T)> setter_;
  std::vector<T> offsets_;
  std::vector<float> segmentEnds_;  // share of the duration at which each segment ends
  T start_{};
};

int SegmentCount(int vibrato, float duration) {
  return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

// Segment i lasts in proportion to i + 1.
std::vector<float> GrowingSegmentEnds(int count) {
  std::vector<float> ends(static_cast<size_t>(count));
  const float total = static_cast<float>(count) * static_cast<float>(count + 1) / 2.0f;
  float sum = 0.0f;
  for (int i = 0; i < count; ++i) {
    sum += static_cast<float>(i + 1);
    ends[static_cast<size_t>(i)] = sum / total;
  }
  ends.back() = 1.0f;
  return ends;
}

float Magnitude(float v) { return std::abs(v); }
float Magnitude(Vec2 v) { return std::hypot(v.x, v.y); }

template <class T>
T ClampMagnitude(T v, float max) {
  const float m = Magnitude(v);
  return m > max && m > 0.0f ? v * (max / m) : v;
}

// Out along the punch, back past the start by `elasticity` of the swing, each swing smaller.
template <class T>
std::vector<T> PunchOffsets(T punch, int count, float elasticity) {
  const float decay = Magnitude(punch) / static_cast<float>(count);
  std::vector<T> offsets(static_cast<size_t>(count));
  for (int i = 0; i + 1 < count; ++i) {
    const T swing = ClampMagnitude(punch, decay * static_cast<float>(count - i));
    if (i == 0)
      offsets[0] = punch;
    else
      offsets[static_cast<size_t>(i)] = i % 2 == 1 ? swing * -std::clamp(elasticity, 0.0f, 1.0f) : swing;
  }
  return offsets;  // the last one stays zero
}

std::vector<Vec2> ShakeOffsets(float strength, int count) {
  std::vector<Vec2> offsets(static_cast<size_t>(count));
  for (int i = 0; i + 1 < count; ++i) {
    const float angle = Random::Value() * 2.0f * std::numbers::pi_v<float>;
    const float length = strength * static_cast<float>(count - i) / static_cast<float>(count);
    offsets[static_cast<size_t>(i)] = Vec2{std::cos(angle), std::sin(angle)} * length;
  }
  return offsets;
}

template <class T>
TweenPtr StartPath(RectTransform& rect, std::function<T()> getter, std::function<void(T)> setter,
                   std::vector<T> offsets, float duration) {
  const int count = static_cast<int>(offsets.size());
  auto tween = std::make_shared<OffsetPathTween<T>>(std::move(getter), std::move(setter),
                                                    std::move(offsets), GrowingSegmentEnds(count),
                                                    duration);
  tween->SetTarget(&rect);
  Tweens::Add(tween);
  return tween;
}

std::function<Vec2()> ScaleGetter(RectTransform& rect) {
  return [&rect] { return rect.localScale.value(); };
}
std::function<void(Vec2)> ScaleSetter(RectTransform& rect) {
  return [&rect](Vec2 v) { rect.localScale = v; };
}
std::function<Vec2()> PositionGetter(RectTransform& rect) {
  return [&rect] { return rect.anchoredPosition.value(); };
}
std::function<void(Vec2)> PositionSetter(RectTransform& rect) {
  return [&rect](Vec2 v) { rect.anchoredPosition = v; };
}

}  // namespace

TweenPtr PunchScale(RectTransform& rect, Vec2 punch, float duration, int vibrato,
                    float elasticity) {
  return StartPath<Vec2>(rect, ScaleGetter(rect), ScaleSetter(rect),
                         PunchOffsets(punch, SegmentCount(vibrato, duration), elasticity),
                         duration);
}

TweenPtr PunchPosition(RectTransform& rect, Vec2 punch, float duration, int vibrato,
                       float elasticity) {
  return StartPath<Vec2>(rect, PositionGetter(rect), PositionSetter(rect),
                         PunchOffsets(punch, SegmentCount(vibrato, duration), elasticity),
                         duration);
}

TweenPtr PunchRotation(RectTransform& rect, float degrees, float duration, int vibrato,
                       float elasticity) {
  return StartPath<float>(
      rect, [&rect] { return rect.localRotation.value(); },
      [&rect](float v) { rect.localRotation = v; },
      PunchOffsets(degrees, SegmentCount(vibrato, duration), elasticity), duration);
}

TweenPtr ShakePosition(RectTransform& rect, float duration, float strength, int vibrato) {
  return StartPath<Vec2>(rect, PositionGetter(rect), PositionSetter(rect),
                         ShakeOffsets(strength, SegmentCount(vibrato, duration)), duration);
}

TweenPtr ShakeScale(RectTransform& rect, float duration, float strength, int vibrato) {
  return StartPath<Vec2>(rect, ScaleGetter(rect), ScaleSetter(rect),
                         ShakeOffsets(strength, SegmentCount(vibrato, duration)), duration);
}

}  // namespace tp
