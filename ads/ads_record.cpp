#include "ads/ads_record.h"

#include <limits>

#include "platform/outside_json.h"

std::optional<int32_t> ParseAdsRecordViewed(const std::string& text, std::string& problem) {
  const nlohmann::json json = tp::ParseOutsideJson(text, "The ads record");
  if (json.is_discarded() || !json.is_object()) {
    problem = "it is not a JSON object";
    return std::nullopt;
  }
  const auto it = json.find("RewardAdsViewed");
  if (it == json.end() || !it->is_number_integer()) {
    problem = "it has no whole RewardAdsViewed";
    return std::nullopt;
  }
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  const bool inRange = it->is_number_unsigned() ? it->get<uint64_t>() <= static_cast<uint64_t>(kMax)
                                                : it->get<int64_t>() >= 0 && it->get<int64_t>() <= kMax;
  if (!inRange) {
    problem = "RewardAdsViewed is out of range";
    return std::nullopt;
  }
  return static_cast<int32_t>(it->get<int64_t>());
}
