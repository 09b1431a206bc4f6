/*
 * Launches the whole game and checks when the splash hands over to the main scene. A first launch
 * stays on the accept panel with an empty bar until Accept is pressed; with firstSplash stored as
 * 0 the bar fills by itself. Loader looks the splash up at each call and gives null once its node
 * cannot be found, so tests read it while the splash is showing.
 */
#include "screens/scene_loader.h"

#include <gtest/gtest.h>

#include "platform/scene.h"
#include "screens/constant.h"
#include "tests/support/game_fixture.h"

namespace tp {
namespace {

class Splash : public testing::GameFixture {
 protected:
  SceneLoader* Loader() {
    Node* splash = app->scene().root().Find("Splash");
    return splash ? splash->Get<SceneLoader>() : nullptr;
  }
  bool MainActive() { return app->scene().root().Find("Main")->activeSelf(); }
};

TEST_F(Splash, FirstLaunchWaitsForAcceptThenShowsTheMainSceneAtLeastASecondLater) {
  Launch();
  Seconds(10);
  ASSERT_TRUE(SceneLoader::IsShowing());
  EXPECT_TRUE(Loader()->firstSplashPanel->activeSelf());
  EXPECT_FLOAT_EQ(Loader()->Progress->fillAmount, 0.0f);
  EXPECT_FALSE(MainActive());

  Script("press SceneLoader.AcceptClicked");
  EXPECT_EQ(app->prefs().GetInt("firstSplash", 1), 0);
  // Brackets the second: still showing 0.85 s after Accept, gone at 1.15 s.
  Seconds(0.85f);
  EXPECT_TRUE(SceneLoader::IsShowing());
  EXPECT_GT(Loader()->Progress->fillAmount, 0.9f);
  Seconds(0.3f);
  EXPECT_FALSE(SceneLoader::IsShowing());
  EXPECT_TRUE(MainActive());
}

TEST_F(Splash, LaterLaunchesFillTheBarAndHandOverAfterThreeSeconds) {
  Launch([](PrefStore& prefs) { prefs.SetInt("firstSplash", 0); });
  Seconds(1);
  EXPECT_FALSE(Loader()->firstSplashPanel->activeSelf());
  // Out-quad towards 0.8 over 5 s: a fifth of the way in time is 36 % of the way.
  EXPECT_NEAR(Loader()->Progress->fillAmount, 0.8f * 0.36f, 0.01f);
  // Checks at 2.85 s and 3.15 s, on either side of the three seconds.
  Seconds(1.85f);
  EXPECT_TRUE(SceneLoader::IsShowing());
  Seconds(0.3f);
  EXPECT_FALSE(SceneLoader::IsShowing());
  EXPECT_TRUE(MainActive());
}

TEST_F(Splash, PolicyLinkOpensThePolicyAddress) {
  Launch();
  Script("frames 2\npress SceneLoader.OnPolicyClicked");
  ASSERT_EQ(backend->record().urls.size(), 1u);
  EXPECT_EQ(backend->record().urls[0], Constant::POLICY_LINK);
}

}  // namespace
}  // namespace tp
