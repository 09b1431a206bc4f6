#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace tp {

FolderLock::FolderLock(const std::filesystem::path& dataDir) : file_(dataDir / "tessaplot.lock") {
  std::error_code ignored;
  std::filesystem::create_directories(dataDir, ignored);
  fd_ = open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    reason_ = std::strerror(errno);
    return;
  }
  if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    outcome_ = Outcome::Held;
    return;
  }
  const int error = errno;
  outcome_ = error == EWOULDBLOCK ? Outcome::TakenByAnother : Outcome::Unavailable;
  if (outcome_ == Outcome::Unavailable) reason_ = std::strerror(error);
  close(fd_);
  fd_ = -1;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace tp
