#include "platform/web/persistence.h"

#include <emscripten.h>

#include <algorithm>
#include <fstream>
#include <system_error>

#include "platform/log.h"

namespace tp::web {

namespace {

// The folder's own generation, written with every write of the folder to IndexedDB.
constexpr const char* kGenerationFile = ".generation";

std::filesystem::path g_folder;
std::vector<std::string> g_kept;
std::function<void()> g_ready;
std::string g_written;  // the folder's signature at the last write
int g_generation = 0;   // of the newest copy loaded or written
bool g_writing = true;  // false once another tab has the game

// Names, sizes and change times of the folder's files: any write changes it. The generation
// file changes with every write and is left out.
std::string Signature() {
  std::string text;
  std::error_code ec;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(g_folder, ec)) {
    if (!entry.is_regular_file(ec) || entry.path().filename() == kGenerationFile) continue;
    const auto time = std::filesystem::last_write_time(entry.path(), ec).time_since_epoch().count();
    text += entry.path().string() + ':' + std::to_string(static_cast<long long>(entry.file_size(ec))) + ':' +
            std::to_string(static_cast<long long>(time)) + ';';
  }
  return text;
}

// The generation the folder loaded from IndexedDB carries; 0 for one stored before generations
// were counted, or none at all.
int StoredGeneration() {
  int generation = 0;
  std::ifstream(g_folder / kGenerationFile) >> generation;
  return generation;
}

void WriteGeneration(int generation) { std::ofstream(g_folder / kGenerationFile) << generation; }

// localStorage keeps one file as "GENERATION:BASE64" under "tessaplot:" and the file's path; a
// copy written before generations were counted is plain base64 (generation 0).
int KeptCopyGeneration(const std::string& file) {
  return EM_ASM_INT({
    try {
      const text = localStorage.getItem("tessaplot:" + UTF8ToString($0));
      if (text === null) return -1;
      const colon = text.indexOf(":");
      return colon < 0 ? 0 : (parseInt(text.slice(0, colon), 10) || 0);
    } catch (error) {
      console.warn("tessaplot: localStorage", error);
      return -1;
    }
  }, file.c_str());
}

// Writes the localStorage copy of one file back into the folder. False when it cannot be read.
bool RestoreKeptCopy(const std::string& file) {
  return EM_ASM_INT({
    const file = UTF8ToString($0);
    try {
      const text = localStorage.getItem("tessaplot:" + file);
      if (text === null) return 1;
      const raw = atob(text.slice(text.indexOf(":") + 1));
      const bytes = new Uint8Array(raw.length);
      for (let i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
      FS.writeFile(file, bytes);
      return 1;
    } catch (error) {
      console.warn("tessaplot: localStorage", error);
      return 0;
    }
  }, file.c_str());
}

// Copies one file of the folder to localStorage. False when the browser refuses (storage full
// or turned off): the older copy there is removed then, and IndexedDB alone has the file.
bool SaveKeptCopy(const std::string& file, int generation) {
  return EM_ASM_INT({
    const file = UTF8ToString($0);
    const key = "tessaplot:" + file;
    try {
      if (!FS.analyzePath(file).exists) return 1;
      const bytes = FS.readFile(file);
      let text = "";
      for (let i = 0; i < bytes.length; i += 8192)
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
      localStorage.setItem(key, $1 + ":" + btoa(text));
      return 1;
    } catch (error) {
      try { localStorage.removeItem(key); } catch (ignored) {}
      return 0;
    }
  }, file.c_str(), generation);
}

// One write to IndexedDB at a time: emscripten's file system loses changes when two overlap, so
// a write asked for while one runs follows it, carrying every change made until then.
void SyncToIndexedDb() {
  EM_ASM({
    const sync = Module.tessaplotSync || (Module.tessaplotSync = { running: false, again: false });
    const run = function() {
      sync.running = true;
      FS.syncfs(false, function(error) {
        if (error) console.warn("tessaplot: IndexedDB", error);
        sync.running = false;
        if (sync.again) {
          sync.again = false;
          run();
        }
      });
    };
    if (sync.running) sync.again = true;
    else run();
  });
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void tessaplot_storage_loaded(int ok) {
  if (!ok) Log::Warning("The saved game could not be read from the browser's IndexedDB");
  const int stored = StoredGeneration();
  g_generation = stored;
  bool restored = false;
  for (const std::string& name : g_kept) {
    const std::string file = (g_folder / name).string();
    const int copy = KeptCopyGeneration(file);
    // Copies from before generations were counted (both 0) keep their old order: localStorage's.
    if (copy < 0 || (copy <= stored && !(copy == 0 && stored == 0))) continue;
    if (!RestoreKeptCopy(file)) {
      Log::Warning("The saved game could not be read from the browser's localStorage");
      continue;
    }
    g_generation = std::max(g_generation, copy);
    restored = restored || copy > stored;
  }
  // A newer copy from localStorage goes to IndexedDB with the first write.
  g_written = restored ? std::string() : Signature();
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
  if (!g_writing) return;
  std::string now = Signature();
  if (now == g_written) return;
  g_written = std::move(now);
  Flush();
}

void Persistence::Flush() {
  if (!g_writing) return;
  static bool warned = false;
  WriteGeneration(++g_generation);
  for (const std::string& name : g_kept)
    if (!SaveKeptCopy((g_folder / name).string(), g_generation) && !warned) {
      Log::Warning("The browser's localStorage refuses the saved game; it is kept in IndexedDB only");
      warned = true;
    }
  SyncToIndexedDb();
}

void Persistence::StopWriting() { g_writing = false; }

}  // namespace tp::web
