// The store's lookup answer for a promoted game.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/log.h"
#include "services/store_lookup_answer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tp::Log::SetEcho(false);
  StoreLookupAnswer::Read(std::string(reinterpret_cast<const char*>(data), size));
  tp::Log::TakeWarnings();
  return 0;
}
