// One frame drawn by the software renderer (as screenshots and a window without a graphics card
// are) with a busy screen: a board of 2,000 images — a backdrop, opaque and half-transparent
// squares — and 200 clue texts. Steady state: the texts were rendered in an earlier frame and
// only their cached textures are drawn. Target: under 4 ms for a whole frame. The same screen
// with one square changed a frame, as while a stroke is painted, is drawn again only there.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/scene.h"
#include "platform/sdl/software_canvas.h"
#include "platform/ui.h"

namespace tp {
namespace {

constexpr int kImages = 2000;
constexpr int kTexts = 200;
constexpr int kColumns = 40;
constexpr float kSquare = 24.0f;
constexpr float kPitch = 26.0f;

Node& Placed(Node& parent, const std::string& name, Rect r) {
  Node& node = parent.AddChild(name);
  node.rect().anchorMin = node.rect().anchorMax = node.rect().pivot = {0, 0};
  node.rect().anchoredPosition = {r.x, r.y};
  node.rect().sizeDelta = {r.width, r.height};
  return node;
}

void BuildBusyScreen(Scene& scene) {
  Node& canvas = scene.root().AddChild("Canvas");
  canvas.rect().StretchToParent();
  canvas.Add<Canvas>();
  canvas.Add<Image>().color = Color::FromBytes(247, 249, 252);  // backdrop
  Node& board = Placed(canvas, "Board", {20, 300, 40 * kPitch, 50 * kPitch});
  for (int i = 1; i < kImages; ++i) {
    const float x = (i % kColumns) * kPitch, y = (i / kColumns) * kPitch;
    Image& square = Placed(board, "Cell", {x, y, kSquare, kSquare}).Add<Image>();
    square.color = i % 4 == 0 ? Color{0.2f, 0.3f, 0.5f, 0.5f} : i % 3 ? Color::White() : Color::FromBytes(38, 50, 72);
  }
  for (int i = 0; i < kTexts; ++i) {
    Text& clue = Placed(canvas, "Clue", {float(i % 10) * 105, 1620 + float(i / 10) * 14, 100, 40}).Add<Text>();
    clue.text = std::to_string(i % 9 + 1) + " " + std::to_string(i % 5 + 1) + (i % 7 == 0 ? " <color=#4285F4>3</color>" : "");
    clue.fontSize = 32;
    clue.color = Color::FromBytes(38, 50, 72);
  }
}

// The busy screen drawn once into a kept picture, so that its texts are rendered already.
struct BusyTarget {
  Scene scene;
  sdl::SoftwareCanvas target;
  bool Ready(benchmark::State& state) {
    if (!target.ok()) {
      state.SkipWithError(target.error().c_str());
      return false;
    }
    BuildBusyScreen(scene);
    target.Draw(scene.root());
    return true;
  }
};

void BM_DrawBusyFrame(benchmark::State& state) {
  BusyTarget busy;
  if (!busy.Ready(state)) return;
  sdl::SceneRenderer& renderer = busy.target.renderer();
  const auto rendered = renderer.texts().renders();
  for (auto _ : state) {
    renderer.RedrawAll();
    busy.target.Draw(busy.scene.root());
    benchmark::ClobberMemory();
  }
  state.counters["text renders/frame"] =
      benchmark::Counter(double(renderer.texts().renders() - rendered) / double(state.iterations()));
}
BENCHMARK(BM_DrawBusyFrame)->Unit(benchmark::kMillisecond);

void BM_DrawBusyFrameOneSquareChanged(benchmark::State& state) {
  BusyTarget busy;
  if (!busy.Ready(state)) return;
  Image* square = busy.scene.root().Find("Canvas/Board")->children()[kColumns * 10 + 7]->Get<Image>();
  int64_t pixels = 0;
  for (auto _ : state) {
    square->color = square->color.r > 0.5f ? Color::FromBytes(38, 50, 72) : Color::White();
    busy.target.Draw(busy.scene.root());
    for (const SDL_Rect& r : busy.target.renderer().drawnAreas()) pixels += int64_t{r.w} * r.h;
    benchmark::ClobberMemory();
  }
  state.counters["pixels drawn/frame"] = benchmark::Counter(double(pixels) / double(state.iterations()));
}
BENCHMARK(BM_DrawBusyFrameOneSquareChanged)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tp
