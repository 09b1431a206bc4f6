// The layout step over a tree of 2,000 nodes: anchors, an aspect keeper and layout groups.
#include <benchmark/benchmark.h>

#include "platform/layout.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace {

// 20 panels of 10 rows of 10 cells (2,221 nodes), like a board and a few lists.
void BuildTree(tp::Node& root) {
  for (int p = 0; p < 20; ++p) {
    tp::Node& panel = root.AddChild("panel");
    panel.rect().anchorMin = {0.05f * p, 0};
    panel.rect().anchorMax = {0.05f * (p + 1), 1};
    panel.rect().sizeDelta = {0, 0};
    panel.Add<tp::AspectRatioKeeper>().aspectRatio = 0.5f;
    for (int r = 0; r < 10; ++r) {
      tp::Node& row = panel.AddChild("row");
      row.rect().anchorMin = {0, 0.1f * r};
      row.rect().anchorMax = {1, 0.1f * (r + 1)};
      row.rect().sizeDelta = {0, 0};
      row.Add<tp::LayoutGroup>().spacing = 2;
      for (int c = 0; c < 10; ++c) {
        tp::Node& cell = row.AddChild("cell");
        cell.rect().sizeDelta = {8, 8};
        cell.Add<tp::Image>();
      }
    }
  }
}

void BM_LayoutOf2000Nodes(benchmark::State& state) {
  tp::Scene scene;
  BuildTree(scene.root());
  scene.Start();
  tp::Layout::Run(scene.root());
  for (auto _ : state) {
    tp::Layout::Run(scene.root());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LayoutOf2000Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
