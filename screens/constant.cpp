#include "screens/constant.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/log.h"

void Constant::Load(const std::filesystem::path& settingsFile) {
  std::ifstream in(settingsFile);
  if (!in) {
    tp::Log::Warning("Settings file " + settingsFile.string() + " not found; using the defaults");
    return;
  }
  const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
  if (!settings.is_object()) {
    tp::Log::Warning("Settings file " + settingsFile.string() + " is not a JSON object; using the defaults");
    return;
  }
  auto read = [&](const char* key, std::string& into) {
    if (auto it = settings.find(key); it != settings.end() && it->is_string()) into = it->get<std::string>();
  };
  read("POLICY_LINK", POLICY_LINK);
  read("LB_TOTAL_LEVEL", LB_TOTAL_LEVEL);
  read("ANDROID_RATING_URI", ANDROID_RATING_URI);
  read("IOS_RATING_URI", IOS_RATING_URI);
  read("IOS_APP_ID", IOS_APP_ID);
}
