#include "services/store_lookup_answer.h"

#include <nlohmann/json.hpp>

#include "platform/outside_json.h"

namespace {

StoreLookupAnswer Unusable(std::string problem) {
  StoreLookupAnswer answer;
  answer.problem = std::move(problem);
  return answer;
}

}  // namespace

StoreLookupAnswer StoreLookupAnswer::Read(const std::string& json) {
  const nlohmann::json parsed = tp::ParseOutsideJson(json, "The store lookup answer");
  if (!parsed.is_object()) return Unusable("not a JSON object");
  const auto results = parsed.find("results");
  if (results == parsed.end() || !results->is_array()) return Unusable("no \"results\" array");
  if (results->size() > 1) {
    StoreLookupAnswer answer;
    answer.kind = Kind::Many;
    return answer;
  }
  if (results->empty() || !results->front().is_object()) return Unusable("no result");
  const nlohmann::json& first = results->front();
  const auto track = first.find("trackId");
  const auto artwork = first.find("artworkUrl512");
  if (track == first.end() || artwork == first.end() || !artwork->is_string())
    return Unusable("no \"trackId\" or \"artworkUrl512\"");
  StoreLookupAnswer answer;
  if (track->is_number_unsigned() || track->is_number_integer())
    answer.trackId = track->dump();
  else if (track->is_string())
    answer.trackId = track->get<std::string>();
  else
    return Unusable("\"trackId\" is neither a number nor a text");
  answer.artworkUrl512 = artwork->get<std::string>();
  // Both become fields of a promotion value, which "|" separates.
  if (answer.trackId.empty() || answer.trackId.find('|') != std::string::npos ||
      answer.artworkUrl512.find('|') != std::string::npos)
    return Unusable("a field is empty or holds \"|\"");
  answer.kind = Kind::One;
  return answer;
}

std::optional<std::string> StoreLookupAnswer::Compact(const std::string& json) {
  const StoreLookupAnswer answer = Read(json);
  if (answer.kind == Kind::Unusable) return std::nullopt;
  // Many: two results say as much as a thousand.
  if (answer.kind == Kind::Many) return R"({"results":[{},{}]})";
  nlohmann::json kept;
  kept["results"] = nlohmann::json::array({{{"trackId", answer.trackId}, {"artworkUrl512", answer.artworkUrl512}}});
  return kept.dump();
}
