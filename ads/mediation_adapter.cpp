#include "ads/mediation_adapter.h"

#include "ads/main_thread_dispatcher.h"
#include "platform/ads_sdk.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "services/analytics_tracking_manager.h"

namespace {

TrackingManager* Tracking() { return TrackingManager::instance(); }

}  // namespace

void MediationAdapter::Init(const std::vector<const BaseAdapterConfig*>& parameters) {
  tp::AdsSdk& sdk = tp::AdsSdk::Agent();
  tp::Log::Info("Ad network version " + sdk.Version());
  Config = parameters.empty() ? nullptr : dynamic_cast<const MediationAdapterConfig*>(parameters.front());
  mConfig = Config;
  if (Config == nullptr) tp::Log::Warning("The ad adapter has no settings");
  sdk.Init(Config ? Config->Platform().AppId : "", {tp::AdsSdk::kRewardedVideoUnit});

  sdk.AddRewardedVideoOpened([this] { MainThreadDispatcher::Enqueue(C_RewardedVideoOpened()); });
  sdk.AddRewardedVideoClosed([this] { MainThreadDispatcher::Enqueue(C_RewardedVideoClosed()); });
  sdk.AddRewardedVideoAvailabilityChanged([](bool available) {
    tp::Log::Warning(std::string("RewardedVideoAvailabilityChangedEvent ") + (available ? "True" : "False"));
    InternalEventOnRewardAdsChanged.Raise(available);
  });
  sdk.AddRewardedVideoStarted([this] { MainThreadDispatcher::Enqueue(C_RewardedVideoStarted()); });
  sdk.AddRewardedVideoEnded([this] { MainThreadDispatcher::Enqueue(C_RewardedVideoEnded()); });
  // The placement and the error are not looked at.
  sdk.AddRewardedVideoRewarded([this](const std::string&) { MainThreadDispatcher::Enqueue(C_RewardedVideoRewarded()); });
  sdk.AddRewardedVideoShowFailed(
      [this](const std::string&) { MainThreadDispatcher::Enqueue(C_RewardedVideoShowFailed()); });
  sdk.AddRewardedVideoClicked([this](const std::string&) { MainThreadDispatcher::Enqueue(C_RewardedVideoClicked()); });

  sdk.ShouldTrackNetworkState(true);
  mInited = true;
}

// The network holds a video ready by itself: the loop only makes one pass per call.
void MediationAdapter::StartAdsThread(const PerAdsType<bool>& status) {
  BaseAdsAdapter::StartAdsThread(status);
  mAdsEnable[static_cast<size_t>(AdsType::RewardedVideo)] = false;
}

bool MediationAdapter::IsRewardedVideoAvailable() { return tp::AdsSdk::Agent().IsRewardedVideoAvailable(); }

bool MediationAdapter::ShowAdsReward(RewardCallback callback, const std::string& reason) {
  if (!IsRewardedVideoAvailable()) return false;
  mRewardReason = reason;
  mVideoRewardCallback.clear();  // a callback left from an earlier request is replaced
  if (callback) mVideoRewardCallback.push_back(std::move(callback));
  tp::AdsSdk::Agent().ShowRewardedVideo();
  return true;
}

void MediationAdapter::OnApplicationPause(bool paused) { tp::AdsSdk::Agent().OnApplicationPause(paused); }

// ---- events, on the main thread ----

tp::Routine MediationAdapter::C_RewardedVideoOpened() {
  OnRewardedVideoOpened();
  co_await tp::NextFrame();
}

tp::Routine MediationAdapter::C_RewardedVideoClosed() {
  OnRewardedVideoClosed();
  co_await tp::NextFrame();
}

tp::Routine MediationAdapter::C_RewardedVideoStarted() { co_await tp::NextFrame(); }

tp::Routine MediationAdapter::C_RewardedVideoEnded() {
  mHaveRewarded = true;
  co_await tp::NextFrame();
}

tp::Routine MediationAdapter::C_RewardedVideoRewarded() {
  mHaveRewarded = true;
  tp::Log::Warning("RewardedVideoAdRewardedEvent");
  co_await tp::NextFrame();
}

tp::Routine MediationAdapter::C_RewardedVideoShowFailed() {
  OnRewardedVideoShowFailed();
  co_await tp::NextFrame();
}

tp::Routine MediationAdapter::C_RewardedVideoClicked() {
  if (TrackingManager* tracking = Tracking()) tracking->TrackAdsClick(AdsType::RewardedVideo);
  co_await tp::NextFrame();
}

void MediationAdapter::OnRewardedVideoOpened() {
  if (TrackingManager* tracking = Tracking()) tracking->TrackAdsShow(AdsType::RewardedVideo);
  mHaveRewarded = false;
  mRewardedVideoShowing = true;
}

// A reward confirmed only after this is lost; a video watched to its end counts without one.
void MediationAdapter::OnRewardedVideoClosed() {
  tp::Audio::Device().SetAllPaused(false);
  const bool rewarded = mHaveRewarded;
  const std::string reason = mRewardReason;
  std::vector<RewardCallback> callbacks = TakeVideo();
  if (!callbacks.empty()) {
    if (rewarded)
      if (TrackingManager* tracking = Tracking()) tracking->TrackAdsComplete(AdsType::RewardedVideo, reason);
    for (auto& callback : callbacks) callback(rewarded);
  }
  tp::Log::Warning("RewardedVideoAdClosedEvent");
}

void MediationAdapter::OnRewardedVideoShowFailed() {
  tp::Audio::Device().SetAllPaused(false);
  for (auto& callback : TakeVideo()) callback(false);
}

// The state is cleared before the callbacks run, so that a screen may ask for the next video
// from inside its callback.
std::vector<MediationAdapter::RewardCallback> MediationAdapter::TakeVideo() {
  std::vector<RewardCallback> callbacks = std::move(mVideoRewardCallback);
  mVideoRewardCallback.clear();
  mHaveRewarded = false;
  mRewardedVideoShowing = false;
  return callbacks;
}
