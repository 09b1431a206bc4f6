#pragma once
// Our own ad network for the desktop: house ads, short cards of the game's own pictures played
// as rewarded videos. It needs no network. Like any mediation SDK it runs on a thread of its own
// and reports availability and every event of a video from that thread.
//
// In the window it drives itself: a video loads a moment after Init and after each close, and a
// shown video plays for a few seconds, earns its reward at the end and waits for the player to
// close it. Under a script nothing happens by itself: the script loads, plays, closes or fails
// the video (`ads load`, `ads watch`, …), and each of those returns only once the SDK's thread
// has reported the events of that action.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads_sdk.h"
#include "platform/background_work.h"

namespace tp {

class HouseAdsSdk final : public AdsSdk {
 public:
  struct Settings {
    bool drivesItself = true;  // the window; false under a script
    double loadSeconds = 1.5;  // from Init or a close to the next video being ready
    double videoSeconds = 5.0;
  };

  // What a script, or the player on the video card, does.
  enum class Action { Load, Unload, Watch, Close, Fail, Click, LateReward };
  static std::optional<Action> ParseAction(const std::string& word);

  static constexpr const char* kPlacement = "DefaultRewardedVideo";

  explicit HouseAdsSdk(Settings settings);
  ~HouseAdsSdk() override;
  HouseAdsSdk(const HouseAdsSdk&) = delete;
  HouseAdsSdk& operator=(const HouseAdsSdk&) = delete;

  // AdsSdk
  std::string Version() override { return "house ads 1.0"; }
  void Init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
  void ShouldTrackNetworkState(bool) override {}  // house ads are on the device already
  bool IsRewardedVideoAvailable() override;
  void ShowRewardedVideo() override;
  void OnApplicationPause(bool paused) override;
  void AddRewardedVideoOpened(Handler handler) override;
  void AddRewardedVideoClosed(Handler handler) override;
  void AddRewardedVideoAvailabilityChanged(FlagHandler handler) override;
  void AddRewardedVideoStarted(Handler handler) override;
  void AddRewardedVideoEnded(Handler handler) override;
  void AddRewardedVideoRewarded(TextHandler handler) override;
  void AddRewardedVideoShowFailed(TextHandler handler) override;
  void AddRewardedVideoClicked(TextHandler handler) override;

  // Runs `action` on the SDK's thread and returns once its events are reported (a script's
  // command, or the player on the video card). False, with the reason, when the action does not
  // fit the video's state; then nothing is reported.
  bool Drive(Action action, std::string& error);

  // What the video card shows; read on the main thread.
  struct Screen {
    bool showing = false;   // a video has the screen
    bool finished = false;  // it has played to its end: the reward is earned
    double secondsLeft = 0.0;
  };
  Screen View() const;

  // Ends the SDK's thread after the report in progress; later requests do nothing.
  void Stop();

#ifdef __EMSCRIPTEN__
  // The browser has no threads: the page's main loop runs the SDKs' pending work and timers
  // once a frame, and each request runs when it is made.
  static void PumpAll();
#endif

 private:
  enum class Phase { None, Playing, Finished };
  enum class Kind { Init, Show, Pause, Resume, Act };
  struct Command {
    Kind kind = Kind::Act;
    Action action = Action::Load;
    std::shared_ptr<std::promise<std::string>> done;  // set once reported; empty: nobody waits
    BackgroundWork::Ticket ticket;
  };
  enum class EventKind { Opened, Closed, Availability, Started, Ended, Rewarded, ShowFailed, Clicked };
  struct Event {
    explicit Event(EventKind k, bool f = false, std::string t = {}) : kind(k), flag(f), text(std::move(t)) {}
    EventKind kind;
    bool flag;         // availability
    std::string text;  // placement or error
  };
  using SteadyClock = std::chrono::steady_clock;

  void Post(Command command);
  void Run();
  // One command or timer round under `lock`, its events reported; false when there was none.
  bool Step(std::unique_lock<std::mutex>& lock);
#ifdef __EMSCRIPTEN__
  void Pump();
#endif
  // The state changes of one command or timer, under the lock; the events to report after it.
  std::string Handle(const Command& command, std::vector<Event>& events);
  std::string Act(Action action, std::vector<Event>& events);
  void Show(std::vector<Event>& events);
  void SetReady(bool ready, std::vector<Event>& events);
  void EndVideo();
  void RunTimers(std::vector<Event>& events);
  std::optional<SteadyClock::time_point> NextDeadline() const;
  void Report(const std::vector<Event>& events);

  const Settings settings_;

  mutable std::mutex mutex_;  // the video's state and the command queue
  std::condition_variable wake_;
  std::deque<Command> queue_;
  bool stopping_ = false;
  bool ready_ = false;
  Phase phase_ = Phase::None;
  std::optional<SteadyClock::time_point> loadAt_;
  std::optional<SteadyClock::time_point> playEndsAt_;
  std::optional<SteadyClock::duration> pausedLeft_;  // playing time left while in the background

  std::mutex handlersMutex_;
  std::vector<Handler> opened_, closed_, started_, ended_;
  std::vector<FlagHandler> availability_;
  std::vector<TextHandler> rewarded_, showFailed_, clicked_;

  std::thread thread_;
};

}  // namespace tp
