// Remote settings as fetched, from a file, a URL or the kept copy.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/log.h"
#include "platform/remote_config_desktop.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tp::Log::SetEcho(false);
  std::string error;
  tp::DesktopRemoteConfig::ParseSettings(std::string(reinterpret_cast<const char*>(data), size), error);
  tp::Log::TakeWarnings();
  return 0;
}
