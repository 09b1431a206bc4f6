// A frame of the running game on a 20 × 20 board, updated and drawn (by the software renderer, as
// screenshots are): while two fingers pinch it in and out, while they pan it zoomed, and while a
// finger strokes along a row. Target: a pinching or panning frame costs no more than a stroke's.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/harness_hooks.h"
#include "bench/support/headless_game.h"
#include "platform/fingers.h"
#include "platform/input.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/sdl/software_canvas.h"
#include "play/board_zoom.h"
#include "puzzle/grid.h"

namespace {

namespace fs = std::filesystem;
constexpr int kSide = 20;

// Classic mode: a stroke over a painted row erases it, so every stroke changes squares.
class BoardGame : public bench::HeadlessGame {
 public:
  BoardGame() : HeadlessGame("tessaplot-bench-board-zoom", {{"finishTut", 1}, {"rate", 1}, {"liveMode", 0}}) {
    Settle();
    std::string error;
    ok_ = tp::ShowPuzzleFile(app(), FirstPuzzlePicture(), error) && target_.ok();
    Settle();
    error_ = ok_ ? "" : (error.empty() ? target_.error() : error);
  }
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  void DrawnFrame() {
    Frame();
    target_.Draw(app().scene().root());
  }
  int64_t TextRenders() const { return target_.renderer().texts().renders(); }
  // How deep the board is zoomed now.
  float Zoom() {
    Grid* grid = app().scene().root().GetInChildren<Grid>(true);
    auto* zoom = grid->node().Get<BoardZoom>();
    return zoom ? zoom->View().zoom : 0.0f;
  }
  // The board's frame: where the view lies on the canvas.
  tp::Rect View() {
    Grid* grid = app().scene().root().GetInChildren<Grid>(true);
    return grid->GridRectTransform->WorldRect();
  }

 private:
  void Settle() {
    for (int frame = 0; frame < 180; ++frame) Frame();
  }
  static fs::path FirstPuzzlePicture() {
    fs::path first;
    for (const auto& entry : fs::directory_iterator(fs::path(TESSAPLOT_SOURCE_DIR) / "assets/packs/06 Science")) {
      const std::string name = entry.path().filename().string();
      if (name.size() > 3 && name[2] == 'a' && (first.empty() || entry.path() < first)) first = entry.path();
    }
    return first;
  }
  tp::sdl::SoftwareCanvas target_;
  bool ok_ = false;
  std::string error_;
};

void BM_StrokeFrame20x20(benchmark::State& state) {
  BoardGame game;
  if (!game.ok()) return state.SkipWithError(game.error().c_str());
  const tp::Rect view = game.View();
  const float side = view.width / kSide;
  const float y = view.y + view.height - side * 3.5f;
  int step = 0;
  for (auto _ : state) {
    // Along row 3 and back: one square a frame, a new stroke at each end.
    const int at = step % kSide;
    const tp::Vec2 point{view.x + side * (static_cast<float>(at) + 0.5f), y};
    if (at == 0) {
      tp::Input::PointerUp(point);
      tp::Input::PointerDown(point);
    } else {
      tp::Input::PointerMove(point);
    }
    ++step;
    game.DrawnFrame();
  }
  tp::Input::PointerUp({0, 0});
}
BENCHMARK(BM_StrokeFrame20x20)->Unit(benchmark::kMicrosecond);

// Two fingers about the view's centre spread apart over 30 frames and close again.
void BM_PinchFrame20x20(benchmark::State& state) {
  BoardGame game;
  if (!game.ok()) return state.SkipWithError(game.error().c_str());
  const tp::Vec2 centre = game.View().Center();
  tp::Fingers::Down(1, centre - tp::Vec2{100, 0});
  tp::Fingers::Down(2, centre + tp::Vec2{100, 0});
  game.DrawnFrame();
  const int64_t rendered = game.TextRenders();
  int step = 0;
  for (auto _ : state) {
    const int phase = step % 60;
    const float spread = 100.0f + 5.0f * static_cast<float>(phase < 30 ? phase : 60 - phase);
    tp::Fingers::Move(1, centre - tp::Vec2{spread, 0});
    tp::Fingers::Move(2, centre + tp::Vec2{spread, 0});
    ++step;
    game.DrawnFrame();
    if (step == 30) state.counters["zoom at the widest"] = game.Zoom();
  }
  state.counters["text renders/frame"] =
      benchmark::Counter(static_cast<double>(game.TextRenders() - rendered) / static_cast<double>(state.iterations()));
  tp::Fingers::Reset();
}
BENCHMARK(BM_PinchFrame20x20)->Unit(benchmark::kMicrosecond);

// Zoomed twice, two fingers drag the view about in a square, 8 units a frame.
void BM_PanFrame20x20(benchmark::State& state) {
  BoardGame game;
  if (!game.ok()) return state.SkipWithError(game.error().c_str());
  const tp::Vec2 centre = game.View().Center();
  tp::Fingers::Down(1, centre - tp::Vec2{100, 0});
  tp::Fingers::Down(2, centre + tp::Vec2{100, 0});
  game.DrawnFrame();
  tp::Fingers::Move(1, centre - tp::Vec2{200, 0});
  tp::Fingers::Move(2, centre + tp::Vec2{200, 0});
  game.DrawnFrame();
  int step = 0;
  for (auto _ : state) {
    const int phase = step % 80;
    const float d = 8.0f * static_cast<float>(phase % 20);
    const tp::Vec2 shift = phase < 20 ? tp::Vec2{d, 0} : phase < 40 ? tp::Vec2{160, d} : phase < 60 ? tp::Vec2{160 - d, 160} : tp::Vec2{0, 160 - d};
    tp::Fingers::Move(1, centre - tp::Vec2{200, 0} + shift);
    tp::Fingers::Move(2, centre + tp::Vec2{200, 0} + shift);
    ++step;
    game.DrawnFrame();
  }
  state.counters["zoom"] = game.Zoom();
  tp::Fingers::Reset();
}
BENCHMARK(BM_PanFrame20x20)->Unit(benchmark::kMicrosecond);

}  // namespace
