// What the splash's loading costs in pictures: every pack picture of the catalogue read and
// decoded once, as at start-up (each file is opened once; the screens then share the decode).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/log.h"
#include "platform/resources.h"

namespace {

namespace fs = std::filesystem;

void BM_DecodeEveryPackPicture(benchmark::State& state) {
  tp::Log::SetEcho(false);
  const fs::path packs = fs::path(TESSAPLOT_SOURCE_DIR) / "assets" / "packs";
  size_t pictures = 0;
  for (auto _ : state) {
    tp::Resources::ClearCache();
    pictures = 0;
    for (const auto& pack : fs::directory_iterator(packs))
      if (pack.is_directory()) pictures += tp::Resources::LoadPictures(pack.path()).size();
  }
  state.counters["pictures"] = static_cast<double>(pictures);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * pictures));
}
BENCHMARK(BM_DecodeEveryPackPicture)->Unit(benchmark::kMillisecond);

}  // namespace
