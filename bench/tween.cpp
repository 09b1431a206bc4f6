// One frame of the tween engine with a busy screen: 1,000 running tweens of anchors, colours and
// plain floats, a fifth of them inside looping sequences. The update must not allocate once the
// tweens run; the "allocs/frame" counter shows it.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "platform/node.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// Counting replacements of the global allocation functions; GCC cannot see that the malloc and
// free below pair up through them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace tp {
namespace {

constexpr float kStep = 1.0f / 60.0f;

// 1,000 tweens: 300 anchor slides, 300 colour fades, 200 floats, 100 sequences of two parts.
struct BusyScreen {
  std::vector<std::unique_ptr<Node>> nodes;
  std::vector<float> values = std::vector<float>(200, 0.0f);

  BusyScreen() {
    for (int i = 0; i < 300; ++i) {
      auto& node = *nodes.emplace_back(std::make_unique<Node>("panel"));
      AnchorMinTo(node.rect(), {1.0f, 1.0f}, 0.4f + 0.001f * i)
          ->SetEase(Ease::OutCirc)
          ->SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < 300; ++i) {
      auto& node = *nodes.emplace_back(std::make_unique<Node>("cell"));
      ColorTo(node.Add<Image>(), Color{0.0f, 0.58f, 1.0f, 1.0f}, 0.3f)
          ->SetEase(Ease::InSine)
          ->SetLoops(-1, LoopType::Yoyo);
    }
    for (float& v : values)
      To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.7f)->SetLoops(-1);
    for (int i = 0; i < 100; ++i) {
      auto& node = *nodes.emplace_back(std::make_unique<Node>("mark"));
      Image& mark = node.Add<Image>();
      auto seq = NewSequence();
      seq->Insert(0.02f * (i % 10), ColorTo(mark, Color::Black(), 0.05f)->SetEase(Ease::OutSine));
      seq->Insert(0.22f, ColorTo(mark, Color::White(), 0.3f)->SetEase(Ease::InSine));
      seq->SetTarget(&mark)->SetLoops(-1);
    }
  }
  ~BusyScreen() {
    Tweens::KillAll();
    Tweens::Update(0.0f, 0.0f);
  }
};

void BM_TweenFrame1000(benchmark::State& state) {
  BusyScreen screen;
  for (int i = 0; i < 120; ++i) Tweens::Update(kStep, kStep);  // past every start
  const long before = g_allocations.load();
  long frames = 0;
  for (auto _ : state) {
    Tweens::Update(kStep, kStep);
    ++frames;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
  state.counters["tweens"] = Tweens::ActiveCount();
}
BENCHMARK(BM_TweenFrame1000)->Unit(benchmark::kMicrosecond);

// What destroying one object costs while the screen is busy (nodes call it for their rectangle,
// themselves and each component).
void BM_KillOfDestroyedTarget(benchmark::State& state) {
  BusyScreen screen;
  Tweens::Update(kStep, kStep);
  int unrelated = 0;
  for (auto _ : state) KillTweensOfDestroyedTarget(&unrelated);
}
BENCHMARK(BM_KillOfDestroyedTarget)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tp
