// A picture that keeps its pixels (the window drawn in software) is drawn again only where the
// frame changed. Played through real screens, stroke by stroke and mid-animation, it must show
// exactly what drawing the whole frame shows — and a stroke must redraw only a little of it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/sdl/software_canvas.h"
#include "tests/support/game_fixture.h"

namespace tp::testing {
namespace {

// The window's size when it opens on a small screen: pictures and icons are drawn scaled.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Pixels where the two surfaces differ, and the first of them.
struct Difference {
  int pixels = 0;
  int x = -1, y = -1;
};

Difference Compare(const SDL_Surface* a, const SDL_Surface* b) {
  Difference d;
  for (int y = 0; y < a->h; ++y) {
    const auto* rowA = static_cast<const uint32_t*>(a->pixels) + y * (a->pitch / 4);
    const auto* rowB = static_cast<const uint32_t*>(b->pixels) + y * (b->pitch / 4);
    if (std::memcmp(rowA, rowB, static_cast<size_t>(a->w) * 4) == 0) continue;
    for (int x = 0; x < a->w; ++x)
      if (rowA[x] != rowB[x] && d.pixels++ == 0) d.x = x, d.y = y;
  }
  return d;
}

int64_t DrawnPixels(const sdl::SceneRenderer& renderer) {
  int64_t total = 0;
  for (const SDL_Rect& r : renderer.drawnAreas()) total += static_cast<int64_t>(r.w) * r.h;
  return total;
}

class PartialRedraw : public GameFixture {
 protected:
  sdl::SoftwareCanvas kept{kWidth, kHeight};  // drawn frame after frame, as the window is

  // A script point at the centre of a board square.
  std::string Square(int column, int row) {
    const nlohmann::json frame = runner->Snapshot()["board"]["frame"];
    const nlohmann::json board = runner->Snapshot()["board"];
    const float x = frame["x"].get<float>() + frame["width"].get<float>() * (column + 0.5f) / board["width"].get<float>();
    const float y = frame["y"].get<float>() + frame["height"].get<float>() * (row + 0.5f) / board["height"].get<float>();
    return std::to_string(x) + " " + std::to_string(y);
  }

  // Runs the lines, draws the kept picture again and checks it against a whole new drawing.
  void StepAndCompare(const std::string& lines) {
    Script(lines);
    kept.Draw(app->scene().root());
    sdl::SoftwareCanvas whole(kWidth, kHeight);
    whole.Draw(app->scene().root());
    const Difference d = Compare(kept.surface(), whole.surface());
    EXPECT_EQ(d.pixels, 0) << "after \"" << lines << "\" at " << runner->Snapshot()["screen"] << ": first at (" << d.x
                           << ", " << d.y << ")";
  }
};

TEST_F(PartialRedraw, EveryFrameMatchesTheWholeDrawingAcrossScreensStrokesAndAnimations) {
  ASSERT_TRUE(kept.ok()) << kept.error();
  Launch();
  StepAndCompare("setpref firstSplash 0\nsetpref finishTut 1\nwait 4");
  // The pack screen arriving, frame by frame: cards with their pictures slide in.
  for (int i = 0; i < 6; ++i) StepAndCompare("frames 3");
  StepAndCompare("level science 0\nframes 2");
  for (int i = 0; i < 5; ++i) StepAndCompare("frames 4");
  StepAndCompare("wait 1");
  // A stroke across a row, a square at a time, then squares painted and crossed, and a hint.
  StepAndCompare("down " + Square(0, 10));
  for (int column = 1; column < 8; ++column) StepAndCompare("move " + Square(column, 10));
  StepAndCompare("up " + Square(7, 10));
  StepAndCompare("frames 3");
  StepAndCompare("tapcell 5 5\nframes 2");
  StepAndCompare("wait 1");
  StepAndCompare("press StateGame.OnPenModeClicked\nframes 3");
  StepAndCompare("tapcell 6 6\nframes 2");
  StepAndCompare("press GameController.ToggleHint\nframes 3");
  StepAndCompare("wait 1");
  // A pop-up over the board, fading in.
  StepAndCompare("press CurrencyOverlay.OnBackClicked\nframes 2");
  for (int i = 0; i < 4; ++i) StepAndCompare("frames 3");
  StepAndCompare("wait 2");
}

// The day's puzzle solved: confetti (turned pieces), the level complete screen with its
// counting prize, the puzzle maker, and pack selection's cards scrolled.
TEST_F(PartialRedraw, ConfettiTheLevelCompleteScreenScrollingCardsAndTheMakerMatchTheWholeDrawing) {
  ASSERT_TRUE(kept.ok()) << kept.error();
  Launch([](PrefStore& store) {
    store.SetInt("firstSplash", 0);
    store.SetInt("finishTut", 1);
  });
  StepAndCompare("utc 2026-05-13T12:00:00Z\nwait 4");
  StepAndCompare("press DailyCard.OnClicked\nwait 1");
  for (int column = 3; column <= 6; ++column)
    StepAndCompare("dragcells " + std::to_string(column) + " 0 " + std::to_string(column) + " 9");
  for (int row = 3; row <= 6; ++row) StepAndCompare("dragcells 0 " + std::to_string(row) + " 2 " + std::to_string(row));
  for (int row = 3; row < 6; ++row) StepAndCompare("dragcells 7 " + std::to_string(row) + " 9 " + std::to_string(row));
  StepAndCompare("dragcells 7 6 9 6\nframes 2");  // the solve
  for (int i = 0; i < 12; ++i) StepAndCompare("frames 10");
  StepAndCompare("wait 3");
  StepAndCompare("press StateLevelComplete.OnNextClicked\nframes 5");
  for (int i = 0; i < 4; ++i) StepAndCompare("frames 10");
  StepAndCompare("wait 2");
  StepAndCompare("press MakerCard.OnCreateClicked\nframes 5");
  StepAndCompare("wait 1");
  StepAndCompare("dragcells 0 2 9 2");
  StepAndCompare("tapcell 4 4\nframes 3");
  StepAndCompare("press CurrencyOverlay.OnBackClicked\nframes 5");
  StepAndCompare("wait 2");
  StepAndCompare("down 540 1500");
  for (int y = 1400; y >= 900; y -= 100) StepAndCompare("move 540 " + std::to_string(y));
  StepAndCompare("up 540 900");
  for (int i = 0; i < 4; ++i) StepAndCompare("frames 5");
  StepAndCompare("wait 2");
}

TEST_F(PartialRedraw, APaintedSquareRedrawsOnlyALittleOfTheScreen) {
  ASSERT_TRUE(kept.ok()) << kept.error();
  Launch();
  Script("setpref firstSplash 0\nsetpref finishTut 1\nwait 4\nlevel science 0\nwait 2");
  kept.Draw(app->scene().root());
  EXPECT_EQ(DrawnPixels(kept.renderer()), int64_t{kWidth} * kHeight) << "the first frame is drawn whole";
  Script("tapcell 3 3\nwait 1");
  kept.Draw(app->scene().root());
  EXPECT_GT(DrawnPixels(kept.renderer()), 0);
  EXPECT_LT(DrawnPixels(kept.renderer()), int64_t{kWidth} * kHeight / 10);
  kept.Draw(app->scene().root());
  EXPECT_EQ(DrawnPixels(kept.renderer()), 0) << "an unchanged frame draws nothing";
}

}  // namespace
}  // namespace tp::testing
