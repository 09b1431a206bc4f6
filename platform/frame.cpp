#include "platform/frame.h"

#include "platform/clock.h"
#include "platform/fingers.h"
#include "platform/input.h"
#include "platform/layout.h"
#include "platform/main_thread.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/scene_loading.h"
#include "platform/tween.h"

namespace tp {

void Frame::Run(Scene& scene, float realDelta, const std::function<void()>& draw) {
  Time::BeginFrame(realDelta);
  Fingers::DeliverPending();
  scene.UpdateBehaviours();
  Routines::Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
  Tweens::Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
  MainThread::Drain();
  SceneLoading::Update();
  scene.StartNewBehaviours();
  Layout::Run(scene.root());
  if (draw) draw();
  scene.FlushDestroyed();
  Input::EndFrame();
}

}  // namespace tp
