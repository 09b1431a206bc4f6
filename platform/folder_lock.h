#pragma once
// One game per data folder. The preference store keeps what it read in memory as the file's only
// writer, so a second game on the same folder would write stale coins and levels over the first's.
// The lock is an advisory lock on "<data dir>/tessaplot.lock", held for the life of this object and
// released by the system when the process ends, however it ends.

#include <filesystem>
#include <string>

namespace tp {

class FolderLock {
 public:
  enum class Outcome { Held, TakenByAnother, Unavailable };

  // Tries to take the lock without waiting. Unavailable: the lock file cannot be opened or locked
  // for another reason than a game holding it (a lock file owned by someone else, a folder of that
  // name, a file system without locks); the game then cannot know that it is alone on the folder.
  explicit FolderLock(const std::filesystem::path& dataDir);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  Outcome outcome() const { return outcome_; }
  const std::filesystem::path& file() const { return file_; }
  // Why the lock is Unavailable, in the system's words; empty otherwise.
  const std::string& reason() const { return reason_; }

 private:
  std::filesystem::path file_;
  std::string reason_;
  int fd_ = -1;
  Outcome outcome_ = Outcome::Unavailable;
};

}  // namespace tp
