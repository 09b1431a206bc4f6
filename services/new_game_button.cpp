#include "services/new_game_button.h"

#include "platform/http.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/system.h"
#include "platform/tween_shortcuts.h"
#include "platform/ui.h"
#include "screens/constant.h"
#include "services/analytics_tracking_manager.h"
#include "services/remote_config_keys.h"
#include "services/remote_config_mgr.h"
#include "services/store_lookup_answer.h"
#include "services/trusted_input.h"
#include "services/web_request.h"
#include "services/www_image_loader.h"

namespace {

std::vector<std::string> SplitFields(const std::string& text) {
  std::vector<std::string> fields;
  size_t from = 0;
  while (true) {
    const size_t bar = text.find('|', from);
    fields.push_back(text.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
    if (bar == std::string::npos) return fields;
    from = bar + 1;
  }
}

std::string JoinFields(const std::vector<std::string>& fields) {
  std::string text;
  for (size_t i = 0; i < fields.size(); ++i) text += (i ? "|" : "") + fields[i];
  return text;
}

}  // namespace

void NewGameButton::OnCreated() {
  playerprefs_key = PromotionCacheKey(newGameType);
  bundleApiUrl = Constant::STORE_LOOKUP_URL;
}

void NewGameButton::RemapReferences(const tp::CloneMap& map) {
  map.Remap(wwwImage);
  map.Remap(button);
  map.Remap(txtAppName);
  map.Remap(canvasGroup);
}

std::string& NewGameButton::Setting() const {
  return RemoteConfigKeys::values()[newGameType == NewGameType::Image ? RemoteConfigKeys::NEWGAME_KEY
                                                                      : RemoteConfigKeys::NEWGAME_GIF_KEY];
}

void NewGameButton::Start() {
  if (wwwImage)
    wwwImage->delegateImageLoaded = [this] {
      tp::Log::Warning("<color=green>Hurray! You can show promo</color>");
      canShowPromo = true;
      ShowButton();
    };
  StartLoadData();
  if (button) {
    button->interactable = false;
    button->AddListener("NewGameButton.ShowGame", [this] { ShowGame(); });
  }
  tp::Routines::Start(*this, C_StartWhenPromoted());
}

void NewGameButton::StartLoadData() {
  if (dataLoaded_ || loadData_.IsRunning()) return;
  loadData_ = tp::Routines::Start(*this, CLoadData());
}

tp::Routine NewGameButton::C_StartWhenPromoted() {
  co_await tp::WaitUntil([] { return RemoteConfigMgr::IsSettled(); });
  co_await tp::WaitUntil([this] { return !Setting().empty(); });
  tp::Routines::Start(*this, CPreProcessData());
}

tp::Routine NewGameButton::CPreProcessData() {
  const auto& values = RemoteConfigKeys::values();
  tp::Log::Info("Promotion settings: " + std::to_string(values.size()) + " entries; " + RemoteConfigKeys::NEWGAME_KEY +
                " = " + tp::Log::Excerpt(values.at(RemoteConfigKeys::NEWGAME_KEY)));
  bool started = false;
  while (true) {
    if (started) {
      StartLoadData();
      co_return;
    }
    started = PreProcessData(Setting());
    co_await tp::WaitRealSeconds(kRetrySeconds);
  }
}

bool NewGameButton::PreProcessData(const std::string& data) {
  if (data.empty()) return false;
  if (newGameType == NewGameType::Video)
    tp::Routines::Start(*this, GetAppInfoGifRoutine(data, -1));
  else
    tp::Routines::Start(*this, GetAppInfoRoutine(data, -1));
  return true;
}

tp::Routine NewGameButton::C_Lookup(std::string bundleID, std::optional<std::string>& json) {
  // The bundle id comes from the remote settings and names the entry that keeps the answer.
  if (!TrustedInput::IsBundleId(bundleID)) {
    tp::Log::Warning("Refused the bundle id '" + tp::Log::Excerpt(bundleID) + "': a bundle id is dot-separated letters and digits");
    co_return;
  }
  auto request = WebRequest::Get(bundleApiUrl + TrustedInput::EscapeQueryValue(bundleID));
  co_await WebRequest::Answered(request);
  auto& prefs = tp::PrefStore::Current();
  if (request->failed()) {
    tp::Log::Info(request->error());
    if (prefs.HasKey(bundleID)) json = prefs.GetString(bundleID, "");
    co_return;
  }
  tp::Log::Info(std::string(newGameType == NewGameType::Video ? "GetAppInfoGifCoroutine" : "GetAppInfoCoroutine") +
                ": json = " + tp::Log::Excerpt(request->text()));
  if (request->text().size() > StoreLookupAnswer::kMaxBytes) {
    tp::Log::Warning("Refused the store lookup answer for " + bundleID + ": " + std::to_string(request->text().size()) +
                     " bytes, more than any answer naming one app");
    if (prefs.HasKey(bundleID)) json = prefs.GetString(bundleID, "");
    co_return;
  }
  // Only an answer we can use replaces the one kept for the way back without network, and only
  // what the promotion reads of it is kept.
  const std::optional<std::string> kept = StoreLookupAnswer::Compact(request->text());
  if (kept) prefs.SetString(bundleID, *kept);
  json = kept.value_or(request->text());
}

tp::Routine NewGameButton::GetAppInfoRoutine(std::string bundleID, int idx) {
  std::optional<std::string> json;
  co_await C_Lookup(bundleID, json);
  if (!json || idx >= 0) co_return;
  const StoreLookupAnswer answer = StoreLookupAnswer::Read(*json);
  if (answer.kind == StoreLookupAnswer::Kind::Unusable) {
    tp::Log::Warning("The store lookup answer for " + bundleID + " is unusable: " + answer.problem);
    co_return;
  }
  std::string& entry = RemoteConfigKeys::values()[RemoteConfigKeys::NEWGAME_KEY];
  entry = GetAppInfoData(*json).value_or("");
  tp::Log::Info(RemoteConfigKeys::NEWGAME_KEY + " = " + tp::Log::Excerpt(entry));
  isPreProcessedData = true;
}

tp::Routine NewGameButton::GetAppInfoGifRoutine(std::string newGameDataGif, int idx) {
  const std::vector<std::string> fields = SplitFields(newGameDataGif);
  if (fields.size() < 2 || fields[1].empty()) {
    tp::Log::Warning("The video promotion '" + tp::Log::Excerpt(newGameDataGif) + "' names no bundle id");
    co_return;
  }
  std::optional<std::string> json;
  co_await C_Lookup(fields[1], json);
  if (!json || idx >= 0) co_return;
  const StoreLookupAnswer answer = StoreLookupAnswer::Read(*json);
  if (answer.kind == StoreLookupAnswer::Kind::Unusable) {
    tp::Log::Warning("The store lookup answer for " + tp::Log::Excerpt(fields[1]) + " is unusable: " + answer.problem);
    co_return;
  }
  std::string& entry = RemoteConfigKeys::values()[RemoteConfigKeys::NEWGAME_GIF_KEY];
  entry = GetAppInfoGifData(*json, newGameDataGif).value_or("");
  tp::Log::Info(RemoteConfigKeys::NEWGAME_GIF_KEY + " = " + tp::Log::Excerpt(entry));
  isPreProcessedData = true;
}

std::optional<std::string> NewGameButton::GetAppInfoData(const std::string& json) {
  tp::Log::Info("GetAppInfoData0");
  const StoreLookupAnswer answer = StoreLookupAnswer::Read(json);
  if (answer.kind == StoreLookupAnswer::Kind::Many) {
    tp::Log::Info("GetAppInfoData2");
    return std::nullopt;
  }
  if (answer.kind != StoreLookupAnswer::Kind::One) return std::nullopt;
  tp::Log::Info("GetAppInfoData1");
  return answer.artworkUrl512 + "|" + answer.trackId + "|";
}

std::optional<std::string> NewGameButton::GetAppInfoGifData(const std::string& json, const std::string& newGameData) {
  tp::Log::Info("GetAppInfoGifData0");
  const std::vector<std::string> fields = SplitFields(newGameData);
  const StoreLookupAnswer answer = StoreLookupAnswer::Read(json);
  if (answer.kind == StoreLookupAnswer::Kind::Many) {
    tp::Log::Info("GetAppInfoGifData2");
    return std::nullopt;
  }
  if (answer.kind != StoreLookupAnswer::Kind::One || fields.size() < 2) return std::nullopt;
  tp::Log::Info("GetAppInfoGifData1");
  // Only the bundle id's own field becomes the store id: the video's address may contain the
  // bundle id too (a folder named after the game) and must reach the server as it was written.
  std::vector<std::string> completed = fields;
  completed[1] = answer.trackId;
  return JoinFields(completed);
}

tp::Routine NewGameButton::CLoadData() {
  co_await tp::WaitUntil([this] { return isPreProcessedData; });
  while (!LoadData(Setting())) co_await tp::WaitRealSeconds(kRetrySeconds);
  dataLoaded_ = true;
}

bool NewGameButton::LoadData(std::string data) {
  // Without network the last promotion whose media is in the cache is shown.
  if (!tp::Http::IsReachable()) data = tp::PrefStore::Current().GetString(playerprefs_key, "");
  if (data.empty()) return false;
  return SetAndLoadUrl(data);
}

bool NewGameButton::SetAndLoadUrl(const std::string& data) {
  const std::vector<std::string> fields = SplitFields(data);
  if (fields.size() < 2 || wwwImage == nullptr) return false;
  wwwImage->url = fields[0];
  appID = wwwImage->appID = fields[1];
  if (txtAppName) txtAppName->text = fields.size() > 2 ? fields[2] : "";
  wwwImage->LoadUrl();
  return true;
}

void NewGameButton::ShowGame() {
  if (auto* tracking = TrackingManager::instance())
    tracking->TrackEvent("press_button", "button_name", std::string("newgame_clicked"));
  std::string page = Constant::ANDROID_RATING_URI;
  if (const auto at = page.find("{0}"); at != std::string::npos)
    page.replace(at, 3, TrustedInput::EscapeQueryValue(appID));
  tp::System::Service().OpenUrl(page);
}

void NewGameButton::ShowButton() {
  if (canvasGroup) {
    canvasGroup->blocksRaycasts = true;
    tp::Button* target = button;
    tp::FadeTo(*canvasGroup, 1.0f, 0.5f)->OnComplete([target] {
      if (target) target->interactable = true;
    });
  } else if (button) {
    button->interactable = true;
  }
  ShowImage();
}
