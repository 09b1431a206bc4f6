// The "ads" record the save store keeps.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ads/ads_record.h"
#include "platform/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tp::Log::SetEcho(false);
  std::string problem;
  // The explicit size keeps zero bytes inside the input, and data has no terminator to stop at.
  ParseAdsRecordViewed(std::string(reinterpret_cast<const char*>(data), size), problem);
  tp::Log::TakeWarnings();
  return 0;
}
