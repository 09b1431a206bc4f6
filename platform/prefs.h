#pragma once
// The preference store: integers and strings under string keys, kept in SQLite at
// <data dir>/prefs.sqlite3. Every write is its own transaction and is on disk when it returns.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace tp {

class PrefStore {
 public:
  // Opens (or creates) the store in `dataDir`. A damaged file, or one that cannot be read as a
  // store, is moved aside as prefs.sqlite3.corrupt-<UTC time>, a warning naming it is logged and
  // the store starts empty (KeptAs() names it). When no
  // store can be opened for writing there, what the file holds is read into memory (CanSave() is
  // false); when even that fails (or `dataDir` is empty) the values live in memory for this run only.
  // ReadOnly: the file is only read, as when it cannot be written (the game cannot know that it is
  // the file's only writer).
  enum class Access { ReadWrite, ReadOnly };
  explicit PrefStore(const std::filesystem::path& dataDir, Access access = Access::ReadWrite);
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // A key holds either an integer or a string. Reading it with the other kind's getter gives the
  // default, as for a missing key.
  int64_t GetInt(const std::string& key, int64_t defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int64_t value);
  // Several integers in one transaction: a payment and what it bought are on disk together or
  // not at all. False (and nothing written) when the transaction failed.
  bool SetInts(const std::vector<std::pair<std::string, int64_t>>& values);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);

  // Every stored entry, sorted by key (for the harness snapshot).
  struct Entry {
    std::string key;
    bool isString = false;
    int64_t intValue = 0;
    std::string stringValue;
  };
  std::vector<Entry> All() const;

  // Runs `use` with the store's SQLite connection, under the store's lock, for tables of the game
  // kept in the same file (the save store's records). The connection is nullptr when no store could
  // be opened at all. `use` must not call the store back.
  void WithDatabase(const std::function<void(sqlite3*)>& use);

  // False when the store lives in memory because its file could not be opened for writing: the
  // player's progress (read from the file where it could be) lasts only this run.
  bool CanSave() const { return canSave_; }

  // True once, the first time this is asked after a write failed (a full disk, a store that
  // refuses writes): the player is told that progress is not being saved. Later writes are still
  // tried, and work again once the store does.
  bool TakeFirstWriteFailure();

  // Where a store that could not be read was kept when this store started empty in its place;
  // empty when nothing was moved aside.
  const std::filesystem::path& KeptAs() const { return keptAs_; }

  // The store the game uses; set once by the app at start. Before that, an in-memory store.
  static PrefStore& Current();
  static void SetCurrent(PrefStore* store);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool canSave_ = true;
  std::filesystem::path keptAs_;
};

}  // namespace tp
