#include "platform/web/persistence.h"

#include <emscripten.h>

#include <system_error>

#include "platform/log.h"

namespace tp::web {

namespace {

std::filesystem::path g_folder;
std::function<void()> g_ready;
std::string g_written;  // the folder's signature at the last write

// Names, sizes and change times of the folder's files: any write changes it.
std::string Signature() {
  std::string text;
  std::error_code ec;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(g_folder, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    const auto time = std::filesystem::last_write_time(entry.path(), ec).time_since_epoch().count();
    text += entry.path().string() + ':' + std::to_string(static_cast<long long>(entry.file_size(ec))) + ':' + std::to_string(static_cast<long long>(time)) + ';';
  }
  return text;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void tessaplot_storage_loaded(int ok) {
  if (!ok) Log::Warning("The saved game could not be read from the browser's storage");
  g_written = Signature();
  if (auto ready = std::move(g_ready)) ready();
}

void Persistence::Load(const std::filesystem::path& folder, std::function<void()> ready) {
  g_folder = folder;
  g_ready = std::move(ready);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  EM_ASM({
    const folder = UTF8ToString($0);
    FS.mount(IDBFS, {}, folder);
    FS.syncfs(true, function(error) {
      if (error) console.warn("tessaplot: storage", error);
      Module._tessaplot_storage_loaded(error ? 0 : 1);
    });
  }, folder.c_str());
}

void Persistence::FlushIfChanged() {
  std::string now = Signature();
  if (now == g_written) return;
  g_written = std::move(now);
  Flush();
}

void Persistence::Flush() {
  // IndexedDB writes queue up in order; a later flush carries every change made before it.
  EM_ASM({
    FS.syncfs(false, function(error) {
      if (error) console.warn("tessaplot: storage", error);
    });
  });
}

}  // namespace tp::web
