// The guided puzzle on a taller phone: its hand presses the pen switch and its hints cover the
// board's rows as they do on a 1080 × 1920 screen, though the board and the switch stand lower.
#include <gtest/gtest.h>

#include "tests/tutorial/tutorial_fixture.h"

namespace tp::testing {
namespace {

class TutorialScreenShape : public TutorialFixture {
 protected:
  struct Aim {
    Vec2 pressFromSwitch;  // where the hand presses the paint side, from the switch's centre
    float hintFromBoard;   // the first row's hint's top, from the board's top
  };

  Aim AimOn(ScreenSize shape) {
    screen = shape;
    LaunchFresh();
    PlayTo(1);  // the step that asks for the paint pen
    Script("wait 1");
    const Node& root = app->scene().root();
    const Vec2 area = root.Find("Main/TUTORIAL/HandArea")->rect().WorldRect().Center();
    const Vec2 knob = root.Find("Main/GAME/Safe/Panel/SwitchHolder/PenMode")->rect().WorldRect().Center();
    const Rect board = Board().GridRectTransform->WorldRect();
    const Rect hint = root.Find("Main/TUTORIAL/Hints")->children().front()->rect().WorldRect();
    return {area + Tutorial().V2HandMark - knob, (hint.y + hint.height) - (board.y + board.height)};
  }
};

TEST_F(TutorialScreenShape, TheHandAndTheHintsFollowTheBoardAndTheSwitch) {
  const Aim designed = AimOn({1080, 1920});
  const Aim tall = AimOn({1080, 2400});
  EXPECT_NEAR(tall.pressFromSwitch.x, designed.pressFromSwitch.x, 0.5f);
  EXPECT_NEAR(tall.pressFromSwitch.y, designed.pressFromSwitch.y, 0.5f);
  EXPECT_NEAR(tall.hintFromBoard, designed.hintFromBoard, 0.5f);
}

}  // namespace
}  // namespace tp::testing
