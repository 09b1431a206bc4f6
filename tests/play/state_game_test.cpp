// The game screen: the controls below the board follow a tall board's extra height.
#include <gtest/gtest.h>

#include "play/state_game.h"
#include "tests/play/play_fixture.h"

namespace tp::testing {
namespace {

std::vector<std::string> Picture(int width, int height) {
  std::vector<std::string> rows(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.'));
  for (auto& row : rows) row[0] = '#';
  return rows;
}

class GameScreen : public PlayFixture {};

TEST_F(GameScreen, ATallBoardMovesTheControlsBelowItDownAndAWideOneLeavesThemWhereDesigned) {
  LaunchPack({Picture(15, 10), Picture(10, 15)});
  const StateGame& screen = *Controller().stateGame;
  ASSERT_FALSE(screen.RtUINeedShift.empty());
  for (size_t i = 0; i < screen.RtUINeedShift.size(); ++i)
    EXPECT_EQ(screen.RtUINeedShift[i]->anchoredPosition, screen.V2OriginalUINeedShift[i]) << "15 x 10";

  Script("level test 1");
  const float offset = Board().Offset;
  EXPECT_LT(offset, 0.0f);
  for (size_t i = 0; i < screen.RtUINeedShift.size(); ++i)
    EXPECT_EQ(screen.RtUINeedShift[i]->anchoredPosition, (screen.V2OriginalUINeedShift[i] + Vec2{0.0f, offset})) << "10 x 15";
  EXPECT_EQ(Level()["size"], "10x15");
  EXPECT_EQ(Level()["title"], "TEST - LVL. 2");
}

}  // namespace
}  // namespace tp::testing
