#pragma once
// Stepwise routines: C++20 coroutines owned by a component and resumed once per frame.
//
//   Routine Splash::C_Load() {
//     co_await NextFrame();
//     co_await WaitSeconds(1.0f);       // game time: stops while the time scale is 0
//     co_await WaitRealSeconds(0.5f);   // real time
//     co_await WaitUntil([this] { return ready_; });
//     co_await C_Other();               // runs another routine to its end, then goes on
//   }
//   Routines::Start(*this, C_Load());
//
// A routine does nothing until started. Its first step runs inside Start; after that the
// scheduler resumes it in Routines::Update once what it waits for is over. A routine ends with
// its owner's disabling or destruction. An exception that escapes it is logged and ends it.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace tp {

class Component;

namespace routine_detail {
struct Task;
}

class Routine {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct ToCaller {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
          auto next = h.promise().continuation;
          return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
      };
      return ToCaller{};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Awaiting a routine runs it as a step of the awaiting one; its exception passes on.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept;
    void await_resume() const {
      if (child && child.promise().error) std::rethrow_exception(child.promise().error);
    }
  };
  Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

  Handle release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// What a routine waits for; made by the functions below.
class Wait {
 public:
  enum class Kind { Frame, GameSeconds, RealSeconds, Until, While };

  bool await_ready();
  void await_suspend(std::coroutine_handle<> handle);
  void await_resume() const noexcept {}

  // The scheduler's check, once per frame: has the wait ended after this frame's time?
  bool Over(float gameDelta, float realDelta);
  // A condition is checked at least this often while nothing else runs frames; once it has
  // been waited for kConditionPatienceSeconds, only as often as the idle window wakes anyway.
  static constexpr float kConditionCheckSeconds = 0.05f;
  static constexpr float kConditionPatienceSeconds = 2.0f;
  static constexpr float kLongConditionCheckSeconds = 0.2f;

  // Real seconds until a wait for time is over at the present time scale; 0 for the next frame,
  // the next check for a condition.
  float RealSecondsLeft() const;

 private:
  friend Wait NextFrame();
  friend Wait WaitSeconds(float);
  friend Wait WaitRealSeconds(float);
  friend Wait WaitUntil(std::function<bool()>);
  friend Wait WaitWhile(std::function<bool()>);
  Wait(Kind kind, float seconds, std::function<bool()> condition)
      : kind_(kind), seconds_(seconds), condition_(std::move(condition)) {}

  Kind kind_;
  float seconds_ = 0.0f;
  float waited_ = 0.0f;
  std::function<bool()> condition_;
};

Wait NextFrame();
// Game seconds: over on the first frame at which that much scaled time has passed.
Wait WaitSeconds(float seconds);
Wait WaitRealSeconds(float seconds);
// Checked at once and then once a frame.
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);

// A started routine; empty when the start was refused. Copies refer to the same routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool IsRunning() const;
  void Stop() const;
  explicit operator bool() const { return id_ != 0; }

 private:
  friend class Routines;
  explicit RoutineHandle(uint64_t id) : id_(id) {}
  uint64_t id_ = 0;
};

class Routines {
 public:
  // Runs the routine's first step now; refused (with a warning) when the owner is not active.
  static RoutineHandle Start(Component& owner, Routine routine);
  static void Stop(RoutineHandle handle) { handle.Stop(); }
  // Resumes every routine whose wait is over; called once per frame, after Time::BeginFrame.
  // A wait begun earlier in the same frame (Time::FrameCount) counts from the next frame.
  static void Update(float gameDelta, float realDelta);
  static int RunningCount();
  // Real seconds until a routine needs a frame: 0 when one waits for the next frame, at most
  // Wait::kConditionCheckSeconds while one waits on a condition, infinite when there is none.
  static float RealSecondsUntilDue();
  static int RunningCountOf(const Component& owner);
  // Ends every routine (tests and shutdown).
  static void StopAll();
};

// Ends every routine owned by this component; called when it is disabled or destroyed. A
// routine that is running right now ends at its next wait.
void StopRoutinesOf(const Component* owner);

}  // namespace tp
