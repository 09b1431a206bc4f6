#include "presentation/light_effect.h"

#include <cmath>
#include <numbers>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/rect_transform.h"
#include "platform/tween_core.h"
#include "platform/tween_shortcuts.h"
#include "platform/ui.h"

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

// Screens leave by fading out or sliding out of sight and stay active: a glint there would pulse
// for nobody and keep an idle game from resting.
bool LightEffect::InSight() const {
  if (const auto* image = rect->node().Get<tp::Image>(); image && image->color.a <= 0.0f) return false;
  const tp::Node* top = &node();
  for (const tp::Node* n = top; n; n = n->parent()) {
    if (const auto* group = n->Get<tp::OpacityGroup>(); group && group->alpha <= 0.0f) return false;
    top = n;
  }
  const tp::Rect screen = top->rect().WorldRect();
  const tp::Rect glint = rect->WorldRect();
  return glint.x < screen.x + screen.width && screen.x < glint.x + glint.width && glint.y < screen.y + screen.height &&
         screen.y < glint.y + glint.height;
}

void LightEffect::Update() {
  if (rect == nullptr || !InSight()) return;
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
