#include "platform/web/persistence.h"

#include <emscripten.h>

#include <system_error>

#include "platform/log.h"

namespace tp::web {

namespace {

std::filesystem::path g_folder;
std::vector<std::string> g_kept;
std::function<void()> g_ready;
std::string g_written;  // the folder's signature at the last write

// Names, sizes and change times of the folder's files: any write changes it.
std::string Signature() {
  std::string text;
  std::error_code ec;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(g_folder, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    const auto time = std::filesystem::last_write_time(entry.path(), ec).time_since_epoch().count();
    text += entry.path().string() + ':' + std::to_string(static_cast<long long>(entry.file_size(ec))) + ':' +
            std::to_string(static_cast<long long>(time)) + ';';
  }
  return text;
}

// Copies one file of the folder to localStorage (save) or back (restore). False when the
// browser refuses (storage full or turned off); IndexedDB still has the file then.
bool CopyKept(const std::string& name, bool save) {
  const std::string file = (g_folder / name).string();
  return EM_ASM_INT({
    const file = UTF8ToString($0);
    const key = "tessaplot:" + file;
    try {
      if ($1) {
        if (!FS.analyzePath(file).exists) return 1;
        const bytes = FS.readFile(file);
        let text = "";
        for (let i = 0; i < bytes.length; i += 8192)
          text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
        localStorage.setItem(key, btoa(text));
      } else {
        const text = localStorage.getItem(key);
        if (text === null) return 1;
        const raw = atob(text);
        const bytes = new Uint8Array(raw.length);
        for (let i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
        FS.writeFile(file, bytes);
      }
      return 1;
    } catch (error) {
      console.warn("tessaplot: localStorage", error);
      return 0;
    }
  }, file.c_str(), save ? 1 : 0);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void tessaplot_storage_loaded(int ok) {
  if (!ok) Log::Warning("The saved game could not be read from the browser's IndexedDB");
  for (const std::string& name : g_kept)
    if (!CopyKept(name, false)) Log::Warning("The saved game could not be read from the browser's localStorage");
  g_written = Signature();
  if (auto ready = std::move(g_ready)) ready();
}

void Persistence::Load(const std::filesystem::path& folder, std::vector<std::string> kept, std::function<void()> ready) {
  g_folder = folder;
  g_kept = std::move(kept);
  g_ready = std::move(ready);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  EM_ASM({
    const folder = UTF8ToString($0);
    FS.mount(IDBFS, {}, folder);
    FS.syncfs(true, function(error) {
      if (error) console.warn("tessaplot: IndexedDB", error);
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
  static bool warned = false;
  for (const std::string& name : g_kept)
    if (!CopyKept(name, true) && !warned) {
      Log::Warning("The browser's localStorage refuses the saved game; it is kept in IndexedDB only");
      warned = true;
    }
  // IndexedDB writes queue up in order; a later flush carries every change made before it.
  EM_ASM({
    FS.syncfs(false, function(error) {
      if (error) console.warn("tessaplot: IndexedDB", error);
    });
  });
}

}  // namespace tp::web
