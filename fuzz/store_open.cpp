// The preference store opening a file it finds in the data folder: any bytes, including SQLite
// files of another shape (views, triggers, other columns, huge values). It must open, move the
// file aside or fall back, and then read and write without crashing.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/log.h"
#include "platform/prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tp::Log::SetEcho(false);
  static const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tessaplot-fuzz-store-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "prefs.sqlite3", std::ios::binary).write(reinterpret_cast<const char*>(data), size);
  {
    tp::PrefStore store(dir);
    store.GetInt("diamond", 100);
    store.GetString("garden0");
    store.All();
    store.SetInt("diamond", 120);
    store.SetString("garden0", "3,12,-1,O????????,0");
    store.SetInts({{"diamond", 0}, {"gardenunlocked", 1}});
    store.DeleteKey("garden0");
    store.TakeFirstWriteFailure();
  }
  tp::Log::TakeWarnings();
  tp::Log::TakeErrors();
  return 0;
}
