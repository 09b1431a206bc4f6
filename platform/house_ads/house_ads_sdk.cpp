#include "platform/house_ads/house_ads_sdk.h"

#include <map>

#include "platform/log.h"

namespace tp {

namespace {

const std::map<std::string, HouseAdsSdk::Action>& ActionNames() {
  static const std::map<std::string, HouseAdsSdk::Action> names = {
      {"load", HouseAdsSdk::Action::Load},   {"unload", HouseAdsSdk::Action::Unload},
      {"watch", HouseAdsSdk::Action::Watch}, {"close", HouseAdsSdk::Action::Close},
      {"fail", HouseAdsSdk::Action::Fail},   {"click", HouseAdsSdk::Action::Click},
      {"late-reward", HouseAdsSdk::Action::LateReward}};
  return names;
}

std::string ActionName(HouseAdsSdk::Action action) {
  for (const auto& [name, value] : ActionNames())
    if (value == action) return name;
  return "?";
}

std::chrono::steady_clock::duration Seconds(double seconds) {
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

#ifdef __EMSCRIPTEN__
namespace {
std::vector<HouseAdsSdk*>& LiveSdks();
}  // namespace
#endif

std::optional<HouseAdsSdk::Action> HouseAdsSdk::ParseAction(const std::string& word) {
  const auto it = ActionNames().find(word);
  if (it == ActionNames().end()) return std::nullopt;
  return it->second;
}

HouseAdsSdk::HouseAdsSdk(Settings settings) : settings_(settings) {
#ifdef __EMSCRIPTEN__
  LiveSdks().push_back(this);
#else
  thread_ = std::thread([this] { Run(); });
#endif
}

HouseAdsSdk::~HouseAdsSdk() {
  Stop();
#ifdef __EMSCRIPTEN__
  std::erase(LiveSdks(), this);
#endif
}

void HouseAdsSdk::Stop() {
  std::deque<Command> dropped;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    dropped.swap(queue_);
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
  for (Command& command : dropped)
    if (command.done) command.done->set_value("the ad network has stopped");
}

// ---- the game's calls ----

void HouseAdsSdk::Init(const std::string& appKey, const std::vector<std::string>&) {
  Log::Info("House ads serve rewarded videos for app " + appKey);
  Post({Kind::Init, Action::Load, nullptr, {}});
}

bool HouseAdsSdk::IsRewardedVideoAvailable() {
  std::lock_guard lock(mutex_);
  return ready_ && phase_ == Phase::None;
}

void HouseAdsSdk::ShowRewardedVideo() {
  Command command{Kind::Show, Action::Load, nullptr, {}};
  // Under a script the show is reported before the game's next step, so what follows is certain.
  if (!settings_.drivesItself) command.done = std::make_shared<std::promise<std::string>>();
  auto done = command.done;
  Post(std::move(command));
  if (done) done->get_future().wait();
}

void HouseAdsSdk::OnApplicationPause(bool paused) {
  Post({paused ? Kind::Pause : Kind::Resume, Action::Load, nullptr, {}});
}

bool HouseAdsSdk::Drive(Action action, std::string& error) {
  auto done = std::make_shared<std::promise<std::string>>();
  auto result = done->get_future();
  Post({Kind::Act, action, done, {}});
  error = result.get();
  return error.empty();
}

HouseAdsSdk::Screen HouseAdsSdk::View() const {
  std::lock_guard lock(mutex_);
  Screen screen;
  screen.showing = phase_ != Phase::None;
  screen.finished = phase_ == Phase::Finished;
  if (phase_ == Phase::Playing) {
    SteadyClock::duration left = Seconds(settings_.videoSeconds);
    if (playEndsAt_) left = *playEndsAt_ - SteadyClock::now();
    if (pausedLeft_) left = *pausedLeft_;
    screen.secondsLeft = std::max(0.0, std::chrono::duration<double>(left).count());
  }
  return screen;
}

// ---- handlers ----

#define TP_ADD_HANDLER(Method, Type, list)            \
  void HouseAdsSdk::Method(Type handler) {            \
    std::lock_guard lock(handlersMutex_);             \
    list.push_back(std::move(handler));               \
  }
TP_ADD_HANDLER(AddRewardedVideoOpened, Handler, opened_)
TP_ADD_HANDLER(AddRewardedVideoClosed, Handler, closed_)
TP_ADD_HANDLER(AddRewardedVideoAvailabilityChanged, FlagHandler, availability_)
TP_ADD_HANDLER(AddRewardedVideoStarted, Handler, started_)
TP_ADD_HANDLER(AddRewardedVideoEnded, Handler, ended_)
TP_ADD_HANDLER(AddRewardedVideoRewarded, TextHandler, rewarded_)
TP_ADD_HANDLER(AddRewardedVideoShowFailed, TextHandler, showFailed_)
TP_ADD_HANDLER(AddRewardedVideoClicked, TextHandler, clicked_)
#undef TP_ADD_HANDLER

// ---- the SDK's thread ----

void HouseAdsSdk::Post(Command command) {
  command.ticket = BackgroundWork::Begin("house ads " + (command.kind == Kind::Act ? ActionName(command.action)
                                                         : command.kind == Kind::Show ? std::string("show")
                                                                                      : std::string("state")));
  {
    std::lock_guard lock(mutex_);
    if (stopping_) {
      if (command.done) command.done->set_value("the ad network has stopped");
      return;
    }
    queue_.push_back(std::move(command));
  }
  wake_.notify_all();
#ifdef __EMSCRIPTEN__
  Pump();  // no thread to wake in the browser: the request runs now, on the main loop
#endif
}

void HouseAdsSdk::Run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (Step(lock)) continue;
    if (const auto deadline = NextDeadline())
      wake_.wait_until(lock, *deadline);
    else
      wake_.wait(lock);
  }
}

bool HouseAdsSdk::Step(std::unique_lock<std::mutex>& lock) {
  std::vector<Event> events;
  std::optional<Command> command;
  if (!queue_.empty()) {
    command = std::move(queue_.front());
    queue_.pop_front();
  }
  std::string error = command ? Handle(*command, events) : std::string();
  RunTimers(events);
  if (!command && events.empty()) return false;
  lock.unlock();
  Report(events);
  // The events wait in the main-thread queue now; the work is over before the caller hears.
  if (command) command->ticket.End();
  if (command && command->done) command->done->set_value(error);
  lock.lock();
  return true;
}

#ifdef __EMSCRIPTEN__
namespace {
std::vector<HouseAdsSdk*>& LiveSdks() {
  static std::vector<HouseAdsSdk*> sdks;
  return sdks;
}
}  // namespace

void HouseAdsSdk::Pump() {
  std::unique_lock lock(mutex_);
  while (!stopping_ && Step(lock)) {
  }
}

void HouseAdsSdk::PumpAll() {
  for (HouseAdsSdk* sdk : std::vector<HouseAdsSdk*>(LiveSdks())) sdk->Pump();
}
#endif

std::string HouseAdsSdk::Handle(const Command& command, std::vector<Event>& events) {
  switch (command.kind) {
    case Kind::Init:
      if (settings_.drivesItself && !ready_) loadAt_ = SteadyClock::now() + Seconds(settings_.loadSeconds);
      return "";
    case Kind::Show: Show(events); return "";
    case Kind::Pause:
      if (playEndsAt_) {
        pausedLeft_ = *playEndsAt_ - SteadyClock::now();
        playEndsAt_.reset();
      }
      return "";
    case Kind::Resume:
      if (pausedLeft_) {
        playEndsAt_ = SteadyClock::now() + *pausedLeft_;
        pausedLeft_.reset();
      }
      return "";
    case Kind::Act: return Act(command.action, events);
  }
  return "";
}

std::string HouseAdsSdk::Act(Action action, std::vector<Event>& events) {
  const bool onScreen = phase_ != Phase::None;
  switch (action) {
    case Action::Load: SetReady(true, events); return "";
    case Action::Unload: SetReady(false, events); return "";
    case Action::Watch:
      if (!onScreen) return "no video is on screen";
      if (phase_ == Phase::Playing) {
        events.emplace_back(EventKind::Ended);
        events.emplace_back(EventKind::Rewarded, false, kPlacement);
      }
      events.emplace_back(EventKind::Closed);
      EndVideo();
      return "";
    case Action::Close:
      if (!onScreen) return "no video is on screen";
      events.emplace_back(EventKind::Closed);
      EndVideo();
      return "";
    case Action::Fail:
      if (!onScreen) return "no video was asked for";
      events.emplace_back(EventKind::ShowFailed, false, "the video could not be played");
      EndVideo();
      return "";
    case Action::Click:
      if (!onScreen) return "no video is on screen";
      events.emplace_back(EventKind::Clicked, false, kPlacement);
      return "";
    case Action::LateReward:
      if (onScreen) return "a video is on screen: its reward would not come late";
      events.emplace_back(EventKind::Rewarded, false, kPlacement);
      return "";
  }
  return "";
}

void HouseAdsSdk::Show(std::vector<Event>& events) {
  if (phase_ != Phase::None) {
    events.emplace_back(EventKind::ShowFailed, false, "a video is on screen already");
    return;
  }
  if (!ready_) {
    events.emplace_back(EventKind::ShowFailed, false, "no video is ready");
    return;
  }
  SetReady(false, events);  // the ready video is the one on screen now
  phase_ = Phase::Playing;
  if (settings_.drivesItself) playEndsAt_ = SteadyClock::now() + Seconds(settings_.videoSeconds);
  events.emplace_back(EventKind::Opened);
  events.emplace_back(EventKind::Started);
}

void HouseAdsSdk::SetReady(bool ready, std::vector<Event>& events) {
  loadAt_.reset();
  if (ready_ == ready) return;
  ready_ = ready;
  events.emplace_back(EventKind::Availability, ready);
}

// After a close or a failed show: the next video loads by itself in the window.
void HouseAdsSdk::EndVideo() {
  phase_ = Phase::None;
  playEndsAt_.reset();
  pausedLeft_.reset();
  if (settings_.drivesItself && !ready_) loadAt_ = SteadyClock::now() + Seconds(settings_.loadSeconds);
}

void HouseAdsSdk::RunTimers(std::vector<Event>& events) {
  const auto now = SteadyClock::now();
  if (playEndsAt_ && *playEndsAt_ <= now) {
    playEndsAt_.reset();
    phase_ = Phase::Finished;
    events.emplace_back(EventKind::Ended);
    events.emplace_back(EventKind::Rewarded, false, kPlacement);
  }
  if (loadAt_ && *loadAt_ <= now) SetReady(true, events);
}

std::optional<HouseAdsSdk::SteadyClock::time_point> HouseAdsSdk::NextDeadline() const {
  if (loadAt_ && playEndsAt_) return std::min(*loadAt_, *playEndsAt_);
  return loadAt_ ? loadAt_ : playEndsAt_;
}

namespace {

// Calls a copy of the list, so that a handler added meanwhile cannot disturb the walk.
template <class List, class... Args>
void Call(std::mutex& mutex, const List& list, const Args&... args) {
  List copy;
  {
    std::lock_guard lock(mutex);
    copy = list;
  }
  for (const auto& handler : copy)
    if (handler) handler(args...);
}

}  // namespace

void HouseAdsSdk::Report(const std::vector<Event>& events) {
  for (const Event& event : events) {
    switch (event.kind) {
      case EventKind::Opened: Call(handlersMutex_, opened_); break;
      case EventKind::Closed: Call(handlersMutex_, closed_); break;
      case EventKind::Availability: Call(handlersMutex_, availability_, event.flag); break;
      case EventKind::Started: Call(handlersMutex_, started_); break;
      case EventKind::Ended: Call(handlersMutex_, ended_); break;
      case EventKind::Rewarded: Call(handlersMutex_, rewarded_, event.text); break;
      case EventKind::ShowFailed: Call(handlersMutex_, showFailed_, event.text); break;
      case EventKind::Clicked: Call(handlersMutex_, clicked_, event.text); break;
    }
  }
}

}  // namespace tp
