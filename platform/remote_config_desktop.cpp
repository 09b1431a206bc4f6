#include "platform/remote_config_desktop.h"

#include <nlohmann/json.hpp>

#include "platform/background_work.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/outside_json.h"

namespace tp {

namespace {

bool IsUrl(const std::string& source) {
  return source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0;
}

}  // namespace

DesktopRemoteConfig::DesktopRemoteConfig(Settings settings) : settings_(std::move(settings)) {
  if (settings_.activatedFile.empty() || !Files::FileExists(settings_.activatedFile)) return;
  std::string error;
  auto text = Files::ReadAllBytes(settings_.activatedFile, error);
  auto values = text ? ParseSettings(*text, error) : std::nullopt;
  if (values)
    active_ = std::move(*values);
  else
    Log::Warning("The last remote settings " + settings_.activatedFile.string() + " cannot be read: " + error);
}

std::optional<RemoteConfigService::Values> DesktopRemoteConfig::ParseSettings(const std::string& text,
                                                                              std::string& error) {
  const nlohmann::json json = ParseOutsideJson(text, "The remote settings");
  if (!json.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  Values values;
  for (const auto& [key, value] : json.items()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  return values;
}

void DesktopRemoteConfig::FetchAsync(std::function<void(FetchOutcome)> done) {
  std::weak_ptr<bool> alive = alive_;
  if (settings_.source.empty()) {
    MainThread::Post([this, alive, done] {
      if (alive.lock()) Finish("", "no remote settings source is set", done);
    });
    return;
  }
  if (IsUrl(settings_.source)) {
    Http::Get(settings_.source, [this, alive, done](const HttpResponse& response) {
      if (alive.lock()) Finish(response.body, response.ok ? "" : response.error, done);
    });
    return;
  }
  // A file answers in a later frame too, as a fetch would.
  auto ticket = std::make_shared<BackgroundWork::Ticket>(BackgroundWork::Begin("remote settings " + settings_.source));
  MainThread::Post([this, alive, done, ticket] {
    ticket->End();
    if (!alive.lock()) return;
    std::string error;
    auto text = Files::ReadAllBytes(settings_.source, error);
    Finish(text.value_or(""), text ? "" : settings_.source + ": " + error, done);
  });
}

void DesktopRemoteConfig::Finish(const std::string& text, const std::string& error,
                                 const std::function<void(FetchOutcome)>& done) {
  std::string why = error;
  std::optional<Values> values;
  if (why.empty()) values = ParseSettings(text, why);
  if (!values) {
    Log::Info("Remote settings not fetched: " + why);
    if (done) done(FetchOutcome::Faulted);
    return;
  }
  fetched_ = std::move(*values);
  hasFetched_ = true;
  if (done) done(FetchOutcome::Done);
}

void DesktopRemoteConfig::Activate() {
  if (!hasFetched_) return;
  active_ = fetched_;
  if (settings_.activatedFile.empty()) return;
  std::string error;
  if (!Files::WriteAllBytes(settings_.activatedFile, nlohmann::json(active_).dump(2), error))
    Log::Warning("The remote settings cannot be kept in " + settings_.activatedFile.string() + ": " + error);
}

std::string DesktopRemoteConfig::GetString(const std::string& key) const {
  if (const auto it = active_.find(key); it != active_.end()) return it->second;
  if (const auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return {};
}

DesktopRemoteConfigService::DesktopRemoteConfigService(DesktopRemoteConfig::Settings settings)
    : service_(std::make_shared<DesktopRemoteConfig>(std::move(settings))) {
  RemoteConfigService::SetService(service_.get());
}

DesktopRemoteConfigService::DesktopRemoteConfigService(const DesktopRemoteConfigService& other) : Component(other) {}

DesktopRemoteConfigService::~DesktopRemoteConfigService() {
  if (service_ && &RemoteConfigService::Service() == service_.get()) RemoteConfigService::SetService(nullptr);
}

}  // namespace tp
