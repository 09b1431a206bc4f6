#include "presentation/extension_methods.h"

#include <array>
#include <cctype>
#include <utility>

#include "platform/node.h"
#include "platform/system.h"
#include "platform/tween.h"

namespace {

// Names whose capitals are part of the name.
constexpr std::array<const char*, 3> kKeptNames = {"DNA Researcher", "CN Tower", "OK Hand"};

constexpr float kScaleDuration = 2.0f / 15.0f;
constexpr float kFadeDuration = 0.4f;

bool StartsWord(const std::string& text, size_t i) {
  if (i == 0) return true;
  const unsigned char before = static_cast<unsigned char>(text[i - 1]);
  return std::isspace(before) || before == '-';
}

// A designer's curve wins over the named ease when there is one; panel moves keep running while
// the game's time stands still.
tp::TweenPtr Shaped(const tp::TweenPtr& tween, const tp::Curve& curve, tp::Ease ease) {
  tween->SetEase(ease)->SetUpdate(true);
  if (!curve.empty()) tween->SetEase(curve);
  return tween;
}

// Both anchors to their targets together; `callback` rides on the one the caller names.
enum class CallbackOn { MinAnchor, MaxAnchor };

void SlideAnchors(tp::RectTransform& rect, tp::Vec2 toMin, tp::Vec2 toMax, float duration,
                  float delay, const tp::Curve& curve, tp::Ease ease,
                  const ExtensionMethods::Callback& callback, CallbackOn callbackOn) {
  auto min = Shaped(tp::AnchorMinTo(rect, toMin, duration), curve, ease)->SetDelay(delay);
  auto max = Shaped(tp::AnchorMaxTo(rect, toMax, duration), curve, ease)->SetDelay(delay);
  if (callback) (callbackOn == CallbackOn::MinAnchor ? min : max)->OnComplete(callback);
}

}  // namespace

tp::Vec2 ExtensionMethods::DirectionVector(eDirection direction) {
  switch (direction) {
    case eDirection::Left: return {-1.0f, 0.0f};
    case eDirection::Right: return {1.0f, 0.0f};
    case eDirection::Top: return {0.0f, 1.0f};
    case eDirection::Bottom: return {0.0f, -1.0f};
  }
  return {0.0f, 0.0f};
}

void ExtensionMethods::Show(tp::RectTransform& rect, eDirection direction, tp::Vec2 posMin,
                            tp::Vec2 posMax, Callback callback, const tp::Curve& curve,
                            tp::Ease ease, float duration, float delay) {
  rect.node().SetActive(true);
  rect.localScale = {1.0f, 1.0f};
  const tp::Vec2 d = DirectionVector(direction) * offset;
  tp::Tweens::Kill(&rect);
  rect.anchorMin = posMin + d;
  rect.anchorMax = posMax + d;
  SlideAnchors(rect, posMin, posMax, duration, delay, curve, ease, callback, CallbackOn::MaxAnchor);
}

void ExtensionMethods::Hide(tp::RectTransform& rect, eDirection direction, tp::Vec2 posMin,
                            tp::Vec2 posMax, Callback callback, tp::Ease ease,
                            const tp::Curve& curve, float delay, float duration) {
  const tp::Vec2 d = DirectionVector(direction) * offset;
  tp::Tweens::Kill(&rect);
  rect.anchorMin = posMin;
  rect.anchorMax = posMax;
  SlideAnchors(rect, posMin + d, posMax + d, duration, delay, curve, ease, callback,
               CallbackOn::MinAnchor);
}

void ExtensionMethods::MoveAlitte(tp::RectTransform& rect, eDirection direction, tp::Vec2 posMin,
                                  tp::Vec2 posMax, float duration, tp::Ease ease, float off,
                                  const tp::Curve& curve) {
  const tp::Vec2 d = DirectionVector(direction) * off;
  SlideAnchors(rect, posMin + d, posMax + d, duration, 0.0f, curve, ease, {},
               CallbackOn::MaxAnchor);
}

void ExtensionMethods::GoBack(tp::RectTransform& rect, tp::Vec2 posMin, tp::Vec2 posMax,
                              float duration, tp::Ease ease) {
  // A nudge that outlasts the way back would otherwise carry the panel aside again.
  tp::Tweens::Kill(&rect);
  SlideAnchors(rect, posMin, posMax, duration, 0.0f, {}, ease, {}, CallbackOn::MaxAnchor);
}

void ExtensionMethods::HideByScale(tp::RectTransform& rect, float delay) {
  tp::Node* node = &rect.node();
  tp::ScaleTo(rect, 0.0f, kScaleDuration)
      ->SetDelay(delay)
      ->SetUpdate(true)
      ->OnComplete([node] { node->SetActive(false); });
}

void ExtensionMethods::ShowByScale(tp::RectTransform& rect, float delay) {
  rect.node().SetActive(true);
  tp::ScaleTo(rect, 1.0f, kScaleDuration)->SetDelay(delay)->SetUpdate(true);
}

void ExtensionMethods::HideByFade(tp::Graphic& graphic, float delay) {
  SetAlpha(graphic, 1.0f);
  tp::Node* node = &graphic.node();
  tp::FadeTo(graphic, 0.0f, kFadeDuration)
      ->SetDelay(delay)
      ->SetUpdate(true)
      ->OnComplete([node] { node->SetActive(false); });
}

void ExtensionMethods::ShowByFade(tp::Graphic& graphic, float delay) {
  graphic.node().SetActive(true);
  SetAlpha(graphic, 0.0f);
  tp::FadeTo(graphic, 1.0f, kFadeDuration)->SetDelay(delay)->SetUpdate(true);
}

void ExtensionMethods::SetAlpha(tp::Graphic& graphic, float alpha) { graphic.color.a = alpha; }

void ExtensionMethods::SetColorWithOutAlpha(tp::Graphic& graphic, tp::Color color) {
  color.a = graphic.color.a;
  graphic.color = color;
}

tp::RectTransform& ExtensionMethods::Left(tp::RectTransform& rt, float x) {
  rt.SetOffsetMin({x, rt.offsetMin().y});
  return rt;
}

tp::RectTransform& ExtensionMethods::Right(tp::RectTransform& rt, float x) {
  rt.SetOffsetMax({-x, rt.offsetMax().y});
  return rt;
}

tp::RectTransform& ExtensionMethods::Bottom(tp::RectTransform& rt, float y) {
  rt.SetOffsetMin({rt.offsetMin().x, y});
  return rt;
}

tp::RectTransform& ExtensionMethods::Top(tp::RectTransform& rt, float y) {
  rt.SetOffsetMax({rt.offsetMax().x, -y});
  return rt;
}

float ExtensionMethods::Left(const tp::RectTransform& rt) { return rt.offsetMin().x; }

float ExtensionMethods::Bottom(const tp::RectTransform& rt) { return rt.offsetMin().y; }

void ExtensionMethods::UpdateAnchorPosY(tp::RectTransform& rect, float y) {
  rect.anchoredPosition.SetY(y);
}

void ExtensionMethods::CopyToClipboard(const std::string& s) {
  tp::System::Service().SetClipboardText(s);
}

std::string ExtensionMethods::ToTitleCase(const std::string& str) {
  std::string title = str;
  for (size_t i = 0; i < title.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(title[i]);
    title[i] = static_cast<char>(StartsWord(title, i) ? std::toupper(c) : std::tolower(c));
  }
  return title;
}

std::string ExtensionMethods::GetNameOfLevel(const std::string& s) {
  const size_t space = s.find(' ');
  const std::string rest = space == std::string::npos ? s : s.substr(space + 1);
  for (const char* kept : kKeptNames)
    if (rest == kept) return rest;
  return ToTitleCase(rest);
}

tp::EventTrigger& EventExtension::With(tp::EventTrigger& trig, tp::PointerEventKind kind,
                                       tp::EventTrigger::Callback call) {
  trig.Add(kind, std::move(call));
  return trig;
}
