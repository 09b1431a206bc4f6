#pragma once
// The "ads" record of the save store: how many rewarded videos the player has watched to the end.

#include <cstdint>
#include <optional>
#include <string>

// The counter of a stored record: a JSON object whose "RewardAdsViewed" is a non-negative 32-bit
// integer. Nothing, with the reason in `problem`, for anything else.
std::optional<int32_t> ParseAdsRecordViewed(const std::string& text, std::string& problem);
