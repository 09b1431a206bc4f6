#include "platform/dropped_files.h"

#include <utility>

namespace tp {

namespace {
DroppedFiles::Handler& Current() {
  static DroppedFiles::Handler handler;
  return handler;
}
}  // namespace

void DroppedFiles::SetHandler(Handler handler) { Current() = std::move(handler); }

void DroppedFiles::Drop(const std::string& path) {
  if (Current()) Current()(path);
}

}  // namespace tp
