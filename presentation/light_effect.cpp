#include "presentation/light_effect.h"

#include <cmath>
#include <numbers>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/rect_transform.h"
#include "platform/tween_core.h"
#include "platform/tween_shortcuts.h"

namespace {

float RandomBetween(float low, float high) { return low + (high - low) * tp::Random::Value(); }

// A point spread evenly over a disc of this radius.
tp::Vec2 RandomInsideCircle(float radius) {
  const float distance = radius * std::sqrt(tp::Random::Value());
  const float angle = 2.0f * std::numbers::pi_v<float> * tp::Random::Value();
  return {distance * std::cos(angle), distance * std::sin(angle)};
}

}  // namespace

void LightEffect::Start() {
  if (rect == nullptr) {
    tp::Log::Error("LightEffect without a glint on " + node().name);
    return;
  }
  rect->localScale = {1.0f, 1.0f};
  loopTime = RandomBetween(loopTime, 1.5f * loopTime);
  timeCounter = RandomBetween(0.0f, loopTime);
  originalPos = rect->anchoredPosition;
  originalDeltaSize = rect->sizeDelta;
  rect->sizeDelta = {0.0f, 0.0f};
}

namespace {
// A screen is hidden by switching its canvas off: a glint on it waits, as an inactive one does.
bool OnHiddenCanvas(const tp::Node& node) {
  bool underCanvas = false;
  for (const tp::Node* n = &node; n; n = n->parent())
    for (const auto& c : n->components())
      if (c->isCanvas()) {
        if (c->enabled()) return false;
        underCanvas = true;
      }
  return underCanvas;
}
}  // namespace

void LightEffect::Update() {
  if (rect == nullptr || OnHiddenCanvas(node())) return;
  timeCounter += tp::Time::UnscaledDeltaTime();
  if (timeCounter > loopTime) {
    timeCounter = 0.0f;
    DoAnim();
  }
}

void LightEffect::DoAnim() {
  if (rect == nullptr) return;
  tp::Tweens::Kill(rect);
  rect->anchoredPosition = originalPos + RandomInsideCircle(randomRange);
  rect->sizeDelta = {0.0f, 0.0f};
  tp::SizeDeltaTo(*rect, originalDeltaSize * RandomBetween(minSize, maxSize), duration)->SetUpdate(true);
  tp::SizeDeltaTo(*rect, {0.0f, 0.0f}, duration)->SetDelay(duration)->SetUpdate(true);
}
