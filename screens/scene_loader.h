#pragma once
// The splash: a progress bar while the main scene loads behind it and, on the very first launch,
// the first-run panel with the privacy-policy link that must be accepted before the game goes on.
// The splash lasts at least 3 s; it hands over only once its bar has filled.

#include <memory>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/scene_loading.h"
#include "platform/tween.h"
#include "platform/ui.h"

class SceneLoader : public tp::Component {
  TP_COMPONENT(SceneLoader)
 public:
  // Designer references.
  tp::Node* firstSplashPanel = nullptr;
  tp::Image* Progress = nullptr;

  std::shared_ptr<tp::SceneLoadOperation> asyncLoad;
  float timer = 0.0f;
  bool tick = true;

  void AcceptClicked();
  void OnPolicyClicked();

  // The fill the bar's animation has reached (the bar never runs ahead of the loading).
  float animatedFill() const { return _animatedFill; }
  static bool IsShowing();

  void Start() override;
  void Update() override;
  // The splash's clock runs until the bar is sent to its end.
  bool KeepsFramesComing() const override;
  void OnDestroy() override;
  void RemapReferences(const tp::CloneMap& map) override;

 private:
  tp::FloatTweenPtr AnimateFill(float to, float duration);
  void ShowFill();
  float _animatedFill = 0.0f;
};
