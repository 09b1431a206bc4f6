// The ads facade before an ad network is connected: no video is ever ready.
#include "ads/ads_manager.h"

#include <gtest/gtest.h>

#include "platform/audio.h"
#include "presentation/audio_system.h"
#include "presentation/sfx_ctrl.h"
#include "tests/play/play_fixture.h"

namespace tp::testing {
namespace {

class AdsFacade : public PlayFixture {};

TEST_F(AdsFacade, ARequestThatCannotStartNeverCallsBackAndLeavesTheSoundOn) {
  LaunchPack({{"#."}});
  AdsManager& ads = *AdsManager::instance();
  Node* music = AudioSystem::playEffectLoop("Coin 1", 1.0f);
  ASSERT_NE(music, nullptr);
  Script("frames 1");

  EXPECT_FALSE(ads.IsRewardAvailable());
  bool calledBack = false;
  ads.ShowRewardVideo([&](bool) { calledBack = true; }, "freeCoin");
  EXPECT_FALSE(music->Get<sfxCtrl>()->isPause);
  EXPECT_FALSE(Audio::Device().AllPaused());
  Script("wait 1");
  EXPECT_FALSE(calledBack);
  EXPECT_FALSE(ads.IsRewardShowing());
  AudioSystem::RemoveEffect(music);
}

}  // namespace
}  // namespace tp::testing
