#include "screens/scene_loader.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/system.h"
#include "platform/tween.h"
#include "progress/game_data.h"
#include "screens/constant.h"

namespace {
constexpr int kMainSceneIndex = 1;
SceneLoader* g_showing = nullptr;
}  // namespace

bool SceneLoader::IsShowing() { return g_showing != nullptr; }

void SceneLoader::RemapReferences(const tp::CloneMap& map) {
  map.Remap(firstSplashPanel);
  map.Remap(Progress);
}

void SceneLoader::Start() {
  g_showing = this;
  tp::Time::SetTargetFrameRate(60);
  asyncLoad = tp::SceneLoading::LoadSceneAsync(kMainSceneIndex);
  if (asyncLoad) asyncLoad->allowSceneActivation = false;
  _animatedFill = 0.0f;
  ShowFill();
  if (GameData1::IsFirstSplash()) {
    if (firstSplashPanel) firstSplashPanel->SetActive(true);
    return;
  }
  if (firstSplashPanel) firstSplashPanel->SetActive(false);
  AnimateFill(0.8f, 5.0f);
}

void SceneLoader::Update() {
  ShowFill();
  if (!tick) return;
  timer += tp::Time::UnscaledDeltaTime();
  const bool panelShown = firstSplashPanel && firstSplashPanel->activeSelf();
  if (panelShown || timer <= 2.0f) return;
  tp::Tweens::Kill(this);
  AnimateFill(1.0f, 1.0f)->OnComplete([this] {
    if (asyncLoad) asyncLoad->allowSceneActivation = true;
  });
  tick = false;
}

bool SceneLoader::KeepsFramesComing() const {
  const bool panelShown = firstSplashPanel && firstSplashPanel->activeSelf();
  return tick && !panelShown;
}

void SceneLoader::OnDestroy() {
  if (g_showing == this) g_showing = nullptr;
}

void SceneLoader::AcceptClicked() {
  GameData1::FirstSplash();
  if (firstSplashPanel) firstSplashPanel->SetActive(false);
  AnimateFill(5.0f, 1.0f);
}

void SceneLoader::OnPolicyClicked() { tp::System::Service().OpenUrl(Constant::POLICY_LINK); }

tp::FloatTweenPtr SceneLoader::AnimateFill(float to, float duration) {
  auto tween = tp::To([this] { return _animatedFill; }, [this](float v) { _animatedFill = std::min(v, 1.0f); }, to,
                      duration);
  tween->SetTarget(this);
  tween->SetUpdate(true);
  return tween;
}

// The bar shows the animation, but never more than the loading has done.
void SceneLoader::ShowFill() {
  if (!Progress) return;
  const float loaded = asyncLoad ? std::min(1.0f, asyncLoad->progress() / 0.9f) : 1.0f;
  Progress->SetFillAmount(std::min(_animatedFill, loaded));
}
