#pragma once
// A designer's easing curve: keyframes joined by cubic Hermite segments, the way animation tools
// draw them. Before the first key and after the last the curve holds the end values.

#include <utility>
#include <vector>

namespace tp {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   // slope arriving at the key
  float outTangent = 0.0f;  // slope leaving it
};

class Curve {
 public:
  Curve() = default;
  explicit Curve(std::vector<Keyframe> keys);

  // Straight line from (t0, v0) to (t1, v1).
  static Curve Linear(float t0, float v0, float t1, float v1);
  // Flat at both ends: slow out, slow in.
  static Curve EaseInOut(float t0, float v0, float t1, float v1);
  // A curve through the points with smooth (Catmull-Rom) slopes and flat ends, for designers who
  // only place points. Points must be in time order.
  static Curve Smooth(const std::vector<std::pair<float, float>>& points);

  // Inserts a key, keeping the keys in time order.
  void AddKey(Keyframe key);

  float Evaluate(float time) const;
  bool empty() const { return keys_.empty(); }
  const std::vector<Keyframe>& keys() const { return keys_; }
  // Time of the last key: a tween stretches its progress 0..1 over 0..length().
  float length() const { return keys_.empty() ? 0.0f : keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace tp
