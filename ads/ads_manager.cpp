#include "ads/ads_manager.h"

#include <limits>

#include "ads/ads_record.h"
#include "ads/base_ads_adapter.h"
#include "ads/mediation_adapter.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/node.h"

// A copy shares no adapter, no record and no listener with the original.
AdsManager::AdsManager(const AdsManager& other)
    : tp::SceneSingleton<AdsManager>(other), ISaveData(other), _Config(other._Config) {}

AdsManager::~AdsManager() { Forget(); }

void AdsManager::Awake() {
  tp::SceneSingleton<AdsManager>::Awake();
  RegisterSaveData();
  if (SaveGameManager* store = SaveGameManager::instance())
    store->Load(true, true);
  else
    tp::Log::Warning("No save store: rewarded videos stay off");
}

void AdsManager::OnDestroy() {
  Forget();
  tp::SceneSingleton<AdsManager>::OnDestroy();
}

void AdsManager::Forget() {
  if (availabilityListener_ != 0) BaseAdsAdapter::InternalEventOnRewardAdsChanged.Remove(availabilityListener_);
  availabilityListener_ = 0;
  if (SaveGameManager* store = SaveGameManager::instance()) store->Unregister(this);
}

bool AdsManager::IsRewardAvailable() const { return _Adapter != nullptr && isRewardedVideoAvailable; }

void AdsManager::ShowRewardVideo(RewardCallback callback, const std::string& reason) {
  // Silent from the moment a video is asked for; the adapter resumes the audio when it closes.
  // The device's own pause holds every sound, also one a screen starts under the video.
  tp::Audio::Device().SetAllPaused(true);
  if (_Adapter == nullptr || !_Adapter->ShowAdsReward(std::move(callback), reason)) {
    // Nothing to show: the audio comes back at once and the screen is not called back; its
    // reward button stays and may be pressed again.
    tp::Audio::Device().SetAllPaused(false);
    return;
  }
  _Adapter->AddRewardCallback([this](bool result) { OnRewardAdsViewed(result); });
}

bool AdsManager::IsRewardShowing() const { return _Adapter != nullptr && _Adapter->RewardedVideoShowing(); }

int AdsManager::GetRewardAdsViewNumber() const { return mSaveData ? mSaveData->RewardAdsViewed : 0; }

void AdsManager::OnRewardAdsViewed(bool result) {
  if (!result || !mSaveData) return;
  // The count stops at the largest value the record holds rather than wrapping around.
  if (mSaveData->RewardAdsViewed < std::numeric_limits<int32_t>::max()) ++mSaveData->RewardAdsViewed;
  SetDataChanged(true);
}

// ---- the save record ----

void AdsManager::RegisterSaveData() {
  if (SaveGameManager* store = SaveGameManager::instance()) store->RegisterMandatoryData(kSaveName, this);
}

nlohmann::json AdsManager::GetData() const {
  return {{"RewardAdsViewed", mSaveData ? mSaveData->RewardAdsViewed : 0}};
}

void AdsManager::SetData(const std::string& data) {
  std::string problem;
  std::optional<int32_t> viewed;
  if (!data.empty()) {
    viewed = ParseAdsRecordViewed(data, problem);
    if (!viewed) tp::Log::Warning("The saved ads record is damaged (" + problem + "); starting a fresh one");
  }
  mSaveData = SaveData{viewed.value_or(0)};
  // A first launch or a damaged record: the fresh record is written at the next save.
  if (!viewed) SetDataChanged(true);
  Init();
  if (_Adapter) _Adapter->StartAdsThread({true});
}

void AdsManager::Init() {
  if (mInited) return;
  mInited = true;
  tp::Node& holder = node().AddChild("AdsAdapter");
  _Adapter = &holder.Add<MediationAdapter>();
  _Adapter->Init({_Config.get()});
  availabilityListener_ =
      BaseAdsAdapter::InternalEventOnRewardAdsChanged.Add([this](bool available) { isRewardedVideoAvailable = available; });
}
