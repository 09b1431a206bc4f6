// Cost of one preference write: each is its own transaction, on disk when it returns.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/log.h"
#include "platform/prefs.h"

namespace {
namespace fs = std::filesystem;

// A fresh store in its own temporary folder, removed when the benchmark ends.
class TempStore {
 public:
  explicit TempStore(const char* name)
      : dir_(fs::temp_directory_path() /
             (std::string("tessaplot-bench-") + name + "-" + std::to_string(getpid()))) {
    fs::remove_all(dir_);
    store_.emplace(dir_);
  }
  ~TempStore() {
    store_.reset();
    fs::remove_all(dir_);
  }
  tp::PrefStore& operator*() { return *store_; }

 private:
  fs::path dir_;
  std::optional<tp::PrefStore> store_;
};

void BM_SetInt(benchmark::State& state) {
  tp::Log::SetEcho(false);
  TempStore store("int");
  int64_t value = 0;
  for (auto _ : state) {
    (*store).SetInt("diamond", ++value);
  }
}
BENCHMARK(BM_SetInt);

void BM_SetString(benchmark::State& state) {
  tp::Log::SetEcho(false);
  TempStore store("string");
  // About the size of a saved attempt of a 15 × 15 board.
  std::string record(260, '?');
  int64_t n = 0;
  for (auto _ : state) {
    record[static_cast<size_t>(n++ % 225)] = 'O';
    (*store).SetString("p312", record);
  }
}
BENCHMARK(BM_SetString);

}  // namespace
