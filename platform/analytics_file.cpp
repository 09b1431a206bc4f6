#include "platform/analytics_file.h"

#include "platform/background_work.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/main_thread.h"

namespace tp {

namespace {

nlohmann::json ParametersJson(const std::vector<AnalyticsParameter>& parameters) {
  nlohmann::json params = nlohmann::json::object();
  for (const auto& parameter : parameters)
    std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
  return params;
}

}  // namespace

FileAnalytics::FileAnalytics(Settings settings) : settings_(std::move(settings)) {
  if (settings_.file.empty()) return;
  Files::SetAsideIfLarger(settings_.file, kRotateBytes);
  out_.open(settings_.file, std::ios::out | std::ios::app | std::ios::binary);
  if (!out_.is_open()) Log::Warning("Analytics cannot write " + settings_.file.string());
}

FileAnalytics::~FileAnalytics() { Stop(); }

void FileAnalytics::SetUserId(const std::string& id) {
  std::lock_guard lock(mutex_);
  userId_ = id;
}

std::string FileAnalytics::UserId() const {
  std::lock_guard lock(mutex_);
  return userId_;
}

void FileAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
  std::lock_guard lock(mutex_);
  collecting_ = enabled;
}

void FileAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  const nlohmann::json params = ParametersJson(parameters);
  const nlohmann::json line = {{"time", Clock::WallUtcText()}, {"name", name}, {"params", params}};
  std::lock_guard lock(mutex_);
  if (!collecting_) return;
  logged_.push_back({{"name", name}, {"params", params}});
  if (out_.is_open()) {
    // Names and texts may hold any bytes (a level named by its file): what is not UTF-8 is
    // replaced, as JSON cannot carry it, rather than ending the game.
    out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out_.flush();
  }
}

void FileAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  auto ticket = std::make_shared<BackgroundWork::Ticket>(BackgroundWork::Begin("analytics dependency check"));
#ifdef __EMSCRIPTEN__
  // The browser has no threads: the check completes on the main loop, in the next frame.
  MainThread::Post([status = settings_.checkStatus, done = std::move(done), ticket] {
    if (done) done(status);
    ticket->End();
  });
  return;
#endif
  std::lock_guard lock(mutex_);
  checks_.emplace_back([this, done = std::move(done), ticket] {
    std::this_thread::sleep_for(settings_.checkTime);
    if (done) done(settings_.checkStatus);
    ticket->End();
  });
}

nlohmann::json FileAnalytics::Logged() const {
  std::lock_guard lock(mutex_);
  return logged_;
}

void FileAnalytics::ForgetLogged() {
  std::lock_guard lock(mutex_);
  logged_ = nlohmann::json::array();
}

void FileAnalytics::Stop() {
  std::list<std::thread> checks;
  {
    std::lock_guard lock(mutex_);
    checks.swap(checks_);
  }
  for (std::thread& check : checks)
    if (check.joinable()) check.join();
}

FileAnalyticsService::FileAnalyticsService(FileAnalytics::Settings settings)
    : sdk_(std::make_shared<FileAnalytics>(std::move(settings))) {
  AnalyticsSdk::SetService(sdk_.get());
}

FileAnalyticsService::FileAnalyticsService(const FileAnalyticsService& other) : Component(other) {}

FileAnalyticsService::~FileAnalyticsService() {
  if (!sdk_) return;
  sdk_->Stop();
  if (&AnalyticsSdk::Service() == sdk_.get()) AnalyticsSdk::SetService(nullptr);
}

void FileAnalyticsService::OnApplicationQuit() {
  if (sdk_) sdk_->Stop();
}

}  // namespace tp
