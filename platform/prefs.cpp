#include "platform/prefs.h"

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "platform/clock.h"
#include "platform/log.h"

// Values are stored with their kind. Reading a value with the other kind's getter (GetInt of a
// string, GetString of an integer) gives the caller's default, as if the key were missing: the
// game never mixes kinds under one key, so a mismatch means "not what I stored".

namespace tp {
namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "prefs.sqlite3";
constexpr int kKindInt = 0;
constexpr int kKindString = 1;
// A value of a kind this game does not know (written by another version of it) reads as missing
// but is never written over or deleted: a write of its key changes nothing.
constexpr const char* kSetInt =
    "INSERT INTO prefs (key, kind, int_value, text_value) VALUES (?1, 0, ?2, NULL)"
    " ON CONFLICT(key) DO UPDATE SET kind = 0, int_value = excluded.int_value, text_value = NULL"
    " WHERE kind IN (0, 1)";
constexpr const char* kSetString =
    "INSERT INTO prefs (key, kind, int_value, text_value) VALUES (?1, 1, NULL, ?2)"
    " ON CONFLICT(key) DO UPDATE SET kind = 1, int_value = NULL, text_value = excluded.text_value"
    " WHERE kind IN (0, 1)";

// One prepared statement, finalized with the store.
struct Statement {
  sqlite3_stmt* handle = nullptr;
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(handle); }
};

// Resets and clears a statement's bindings when a call is done with it.
class StatementUse {
 public:
  explicit StatementUse(const Statement& statement) : handle_(statement.handle) {}
  ~StatementUse() {
    sqlite3_reset(handle_);
    sqlite3_clear_bindings(handle_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;
  sqlite3_stmt* get() const { return handle_; }

 private:
  sqlite3_stmt* handle_;
};

bool IsDamaged(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

void BindKey(sqlite3_stmt* statement, const std::string& key) {
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

// UTC now as 20240501T093012Z, for the name of a damaged file moved aside.
std::string CompactUtcNow() {
  const std::time_t now = static_cast<std::time_t>(
      std::chrono::floor<std::chrono::seconds>(Clock::SystemUtcNow().time_since_epoch()).count());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// A name beside `file` that is not taken yet: prefs.sqlite3.corrupt-<time>[-n].
fs::path FreeCorruptName(const fs::path& file) {
  const std::string base = file.string() + ".corrupt-" + CompactUtcNow();
  fs::path candidate = base;
  for (int n = 1; fs::exists(candidate) || fs::exists(candidate.string() + "-wal"); ++n) {
    candidate = base + "-" + std::to_string(n);
  }
  return candidate;
}

// Why an open failed: a damaged file is moved aside and retried, anything else is not retried.
enum class OpenResult { Ok, Damaged, Failed };

}  // namespace

struct PrefStore::Impl {
  // Callback threads may write a preference, so every use of the connection is serialised.
  mutable std::mutex mutex;
  sqlite3* db = nullptr;
  Statement get, setInt, setString, has, remove, all;

  // What each key read or written so far holds. This store is the file's only writer, so the
  // file changes only through it; reads of a known key (the settings, asked on every square
  // change) then cost no query.
  struct Value {
    bool present = false;
    int kind = 0;
    int64_t intValue = 0;
    std::string textValue;
  };
  std::unordered_map<std::string, Value> cache;
  // A write has failed this run; whether the player was told.
  std::atomic<bool> writeFailed{false};
  bool failureTold = false;

  const Value& Read(const std::string& key) {
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    Value value;
    StatementUse use(get);
    BindKey(use.get(), key);
    if (sqlite3_step(use.get()) == SQLITE_ROW) {
      value.present = true;
      value.kind = sqlite3_column_int(use.get(), 0);
      if (value.kind == kKindString)
        value.textValue = ColumnText(use.get(), 2);
      else
        value.intValue = sqlite3_column_int64(use.get(), 1);
    }
    return cache.emplace(key, std::move(value)).first->second;
  }

  // After a write: what the file now holds, or nothing known when the write failed.
  void Remember(const std::string& key, bool written, Value value) {
    if (written)
      cache[key] = std::move(value);
    else
      cache.erase(key);
  }

  ~Impl() { Close(); }

  void Close() {
    for (Statement* s : {&get, &setInt, &setString, &has, &remove, &all}) {
      sqlite3_finalize(s->handle);
      s->handle = nullptr;
    }
    sqlite3_close_v2(db);
    db = nullptr;
  }

  std::string LastError() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

  int Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

  int Prepare(Statement& statement, const char* sql) {
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement.handle, nullptr);
  }

  // PRAGMA quick_check answers one row "ok" for a sound file, otherwise rows describing damage.
  int QuickCheck() {
    Statement check;
    int rc = Prepare(check, "PRAGMA quick_check");
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(check.handle);
    if (rc != SQLITE_ROW) return rc;
    return ColumnText(check.handle, 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
  }

  void SetPersistentWal(bool persist) {
    int flag = persist ? 1 : 0;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &flag);
  }

  int Setup(bool onDisk) {
    int rc = SQLITE_OK;
    sqlite3_busy_timeout(db, 2000);
    if (onDisk) {
      // Check before anything writes. While checking, SQLite must not delete the -wal file on
      // close: if the store turns out damaged, that file is part of what gets moved aside.
      SetPersistentWal(true);
      if ((rc = QuickCheck()) != SQLITE_OK) return rc;
      SetPersistentWal(false);
      // WAL with synchronous=NORMAL: a commit has been written to the OS when it returns, which
      // survives the game being killed; only a power cut can lose the last writes.
#ifdef __EMSCRIPTEN__
      // In the browser the file is copied to the page's storage after every write: a rollback
      // journal keeps the store in the one small file, where a log of writes would grow to MBs.
      if ((rc = Exec("PRAGMA journal_mode=DELETE")) != SQLITE_OK) return rc;
#else
      if ((rc = Exec("PRAGMA journal_mode=WAL")) != SQLITE_OK) return rc;
#endif
      if ((rc = Exec("PRAGMA synchronous=NORMAL")) != SQLITE_OK) return rc;
    }
    rc = Exec(
        "CREATE TABLE IF NOT EXISTS prefs ("
        " key TEXT PRIMARY KEY NOT NULL,"
        " kind INTEGER NOT NULL,"
        " int_value INTEGER,"
        " text_value TEXT)");
    if (rc != SQLITE_OK) return rc;
    if ((rc = Prepare(get, "SELECT kind, int_value, text_value FROM prefs WHERE key = ?1")) ||
        (rc = Prepare(setInt, kSetInt)) || (rc = Prepare(setString, kSetString)) ||
        (rc = Prepare(has, "SELECT 1 FROM prefs WHERE key = ?1")) ||
        (rc = Prepare(remove, "DELETE FROM prefs WHERE key = ?1 AND kind IN (0, 1)")) ||
        (rc = Prepare(all, "SELECT key, kind, int_value, text_value FROM prefs ORDER BY key"))) {
      return rc;
    }
    return SQLITE_OK;
  }

  OpenResult Open(const fs::path& file) {
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    if (rc == SQLITE_OK) rc = Setup(true);
    if (rc == SQLITE_OK) return OpenResult::Ok;
    const OpenResult result = IsDamaged(rc) ? OpenResult::Damaged : OpenResult::Failed;
    if (result == OpenResult::Failed) {
      Log::Error("Preference store " + file.string() + " cannot be opened: " + LastError());
    }
    Close();
    return result;
  }

  // When the file cannot be opened for writing (a read-only folder, a full disk), what it holds is
  // still the player's progress: it is copied into memory and played from there, and the player is
  // told that nothing can be saved. Read-only first; a folder where even the read lock cannot be
  // taken is read as it stands (its last unmerged writes aside).
  bool OpenReadOnlyCopy(const fs::path& file) {
    std::error_code ignored;
    if (!fs::is_regular_file(file, ignored)) return false;
    sqlite3* source = nullptr;
    bool copied = false;
    for (const std::string& name : {file.string(), "file:" + file.string() + "?immutable=1"}) {
      const int flags = SQLITE_OPEN_READONLY | (name.starts_with("file:") ? SQLITE_OPEN_URI : 0);
      if (sqlite3_open_v2(name.c_str(), &source, flags, nullptr) == SQLITE_OK && CopyFrom(source)) copied = true;
      sqlite3_close_v2(source);
      source = nullptr;
      if (copied) break;
      Close();
    }
    return copied;
  }

  bool CopyFrom(sqlite3* source) {
    if (sqlite3_open(":memory:", &db) != SQLITE_OK) return false;
    sqlite3_backup* backup = sqlite3_backup_init(db, "main", source, "main");
    if (backup == nullptr) return false;
    sqlite3_backup_step(backup, -1);
    if (sqlite3_backup_finish(backup) != SQLITE_OK) return false;
    return Setup(false) == SQLITE_OK;
  }

  void OpenInMemory() {
    if (sqlite3_open(":memory:", &db) != SQLITE_OK || Setup(false) != SQLITE_OK) {
      Log::Error("Preference store: even an in-memory database failed: " + LastError());
      Close();
    }
  }

  // Moves a file that cannot be read as a store (damaged, or not in the store's shape) and its
  // side files aside; never deletes anything. The path it was kept as, or empty when it stays.
  static fs::path MoveAside(const fs::path& file, const std::string& why) {
    const fs::path target = FreeCorruptName(file);
    std::error_code error;
    fs::rename(file, target, error);
    if (error) {
      Log::Error("Preference store " + file.string() + " " + why + " and cannot be moved aside: " + error.message());
      return {};
    }
    for (const char* side : {"-wal", "-shm"}) {
      const fs::path sideFile = file.string() + side;
      if (fs::exists(sideFile, error)) {
        fs::rename(sideFile, target.string() + side, error);
        if (error) {
          Log::Warning("Could not move " + sideFile.string() + " aside: " + error.message());
        }
      }
    }
    Log::Warning("Preference store " + file.string() + " " + why + "; kept it as " + target.string() +
                 " and started with empty preferences");
    return target;
  }

  bool Write(sqlite3_stmt* statement, const std::string& key) {
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) {
      Log::Error("Preference \"" + key + "\" was not written: " + LastError());
      writeFailed = true;
      return false;
    }
    return true;
  }

  // A set that changed no row met a value of a kind this game does not know, which it keeps.
  bool Set(sqlite3_stmt* statement, const std::string& key) {
    if (!Write(statement, key)) return false;
    if (sqlite3_changes(db) > 0) return true;
    Log::Warning("Preference \"" + key + "\" holds a value of a kind this game does not know; it was kept, not written over");
    return false;
  }
};

PrefStore::PrefStore(const fs::path& dataDir, Access access) : impl_(std::make_unique<Impl>()) {
  if (dataDir.empty()) {
    impl_->OpenInMemory();
    return;
  }
  std::error_code error;
  fs::create_directories(dataDir, error);
  const fs::path file = dataDir / kFileName;
  OpenResult result = error || access == Access::ReadOnly ? OpenResult::Failed : impl_->Open(file);
  if (error) {
    Log::Error("Preference folder " + dataDir.string() + " cannot be created: " + error.message());
  }
  const bool damaged = result == OpenResult::Damaged;
  if (damaged) {
    keptAs_ = Impl::MoveAside(file, "was damaged");
    result = keptAs_.empty() ? OpenResult::Failed : impl_->Open(file);
  }
  if (result != OpenResult::Ok) {
    canSave_ = false;
    if (impl_->OpenReadOnlyCopy(file)) {
      Log::Error("Preferences are read from " + file.string() + " but cannot be saved; changes last this run only");
      return;
    }
    // A file that is there but holds no store this game can read (a table of another shape, a
    // view in its place) is somebody's progress all the same: kept aside, never played over.
    if (access == Access::ReadWrite && !damaged && fs::is_regular_file(file, error)) {
      keptAs_ = Impl::MoveAside(file, "cannot be read");
      if (!keptAs_.empty() && impl_->Open(file) == OpenResult::Ok) {
        canSave_ = true;
        return;
      }
    }
    Log::Error("Preferences are kept in memory only for this run");
    impl_->OpenInMemory();
  }
}

PrefStore::~PrefStore() = default;

int64_t PrefStore::GetInt(const std::string& key, int64_t defaultValue) const {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->db) return defaultValue;
  const Impl::Value& value = impl_->Read(key);
  return value.present && value.kind == kKindInt ? value.intValue : defaultValue;
}

std::string PrefStore::GetString(const std::string& key, const std::string& defaultValue) const {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->db) return defaultValue;
  const Impl::Value& value = impl_->Read(key);
  return value.present && value.kind == kKindString ? value.textValue : defaultValue;
}

void PrefStore::SetInt(const std::string& key, int64_t value) {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->db) return;
  StatementUse use(impl_->setInt);
  BindKey(use.get(), key);
  sqlite3_bind_int64(use.get(), 2, value);
  impl_->Remember(key, impl_->Set(use.get(), key), {true, kKindInt, value, {}});
}

bool PrefStore::SetInts(const std::vector<std::pair<std::string, int64_t>>& values) {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->db) return false;
  if (impl_->Exec("BEGIN IMMEDIATE") != SQLITE_OK) {
    Log::Error("Preferences were not written together: " + impl_->LastError());
    impl_->writeFailed = true;
    return false;
  }
  bool written = true;
  for (const auto& [key, value] : values) {
    StatementUse use(impl_->setInt);
    BindKey(use.get(), key);
    sqlite3_bind_int64(use.get(), 2, value);
    if (!(written = impl_->Set(use.get(), key))) break;
  }
  if (written && impl_->Exec("COMMIT") != SQLITE_OK) {
    Log::Error("Preferences were not written together: " + impl_->LastError());
    impl_->writeFailed = true;
    written = false;
  }
  if (!written) impl_->Exec("ROLLBACK");
  for (const auto& [key, value] : values) impl_->Remember(key, written, {true, kKindInt, value, {}});
  return written;
}

void PrefStore::SetString(const std::string& key, const std::string& value) {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->db) return;
  StatementUse use(impl_->setString);
  BindKey(use.get(), key);
  sqlite3_bind_text(use.get(), 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  impl_->Remember(key, impl_->Set(use.get(), key), {true, kKindString, 0, value});
}

bool PrefStore::HasKey(const std::string& key) const {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->db) return false;
  return impl_->Read(key).present;
}

void PrefStore::DeleteKey(const std::string& key) {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->db) return;
  StatementUse use(impl_->remove);
  BindKey(use.get(), key);
  impl_->Remember(key, impl_->Write(use.get(), key), {});
}

std::vector<PrefStore::Entry> PrefStore::All() const {
  std::lock_guard lock(impl_->mutex);
  std::vector<Entry> entries;
  if (!impl_->db) return entries;
  StatementUse use(impl_->all);
  while (sqlite3_step(use.get()) == SQLITE_ROW) {
    Entry entry;
    entry.key = ColumnText(use.get(), 0);
    entry.isString = sqlite3_column_int(use.get(), 1) == kKindString;
    if (entry.isString) {
      entry.stringValue = ColumnText(use.get(), 3);
    } else {
      entry.intValue = sqlite3_column_int64(use.get(), 2);
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

bool PrefStore::TakeFirstWriteFailure() {
  if (impl_->failureTold || !impl_->writeFailed) return false;
  impl_->failureTold = true;
  return true;
}

void PrefStore::WithDatabase(const std::function<void(sqlite3*)>& use) {
  std::lock_guard lock(impl_->mutex);
  use(impl_->db);
}

namespace {
PrefStore* currentStore = nullptr;
}

PrefStore& PrefStore::Current() {
  if (currentStore) return *currentStore;
  // Nothing was set (a tool or test that never started the app): a store that forgets on exit
  // keeps the game running instead of crashing.
  static PrefStore fallback{fs::path()};
  return fallback;
}

void PrefStore::SetCurrent(PrefStore* store) { currentStore = store; }

}  // namespace tp
