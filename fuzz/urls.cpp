// Addresses, bundle ids and store ids from the remote settings and the store.
#include <cstddef>
#include <cstdint>
#include <string>

#include "services/trusted_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  TrustedInput::IsTrustedUrl(text);
  TrustedInput::IsBundleId(text);
  TrustedInput::CacheNameOf(text);
  TrustedInput::EscapeQueryValue(text);
  return 0;
}
