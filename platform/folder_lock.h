#pragma once
// One game per data folder. The preference store keeps what it read in memory as the file's only
// writer, so a second game on the same folder would write stale coins and levels over the first's.
// The lock is an advisory lock on "<data dir>/tessaplot.lock", held for the life of this object and
// released by the system when the process ends, however it ends.

#include <filesystem>

namespace tp {

class FolderLock {
 public:
  enum class Outcome { Held, TakenByAnother, Unavailable };

  // Tries to take the lock without waiting. Unavailable: the lock file cannot be made (a folder
  // that cannot be written holds no progress to overwrite either).
  explicit FolderLock(const std::filesystem::path& dataDir);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  Outcome outcome() const { return outcome_; }

 private:
  int fd_ = -1;
  Outcome outcome_ = Outcome::Unavailable;
};

}  // namespace tp
