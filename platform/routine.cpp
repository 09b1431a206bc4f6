#include "platform/routine.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/component.h"
#include "platform/log.h"

namespace tp {
namespace routine_detail {

struct Task {
  uint64_t id = 0;
  const Component* owner = nullptr;
  Routine::Handle root;
  std::coroutine_handle<> leaf;  // the innermost routine, where the next step goes on
  Wait* wait = nullptr;          // what it is suspended on; lives in the leaf's frame
  // When the wait began: the frame, and how many scheduler updates had run by then.
  int64_t waitFrame = 0;
  uint64_t waitUpdates = 0;
  bool running = false;
  bool stopped = false;
  bool finished = false;  // its frames are gone
};

}  // namespace routine_detail

namespace {

using routine_detail::Task;

// Slack for float time sums: 60 steps of 1/60 s reach 1 s.
constexpr float kEpsilon = 1e-4f;

struct Scheduler {
  std::vector<std::unique_ptr<Task>> tasks;
  Task* current = nullptr;  // the task whose step is running
  uint64_t nextId = 1;
  uint64_t updates = 0;  // Update calls so far
  int walking = 0;       // walks over `tasks` in progress; nothing is removed meanwhile
};

Scheduler& Sched() {
  static Scheduler scheduler;
  return scheduler;
}

void LogFailure(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Log::Error(std::string("Routine ended by an error: ") + e.what());
  } catch (...) {
    Log::Error("Routine ended by an unknown error");
  }
}

// Destroys the task's coroutine frames. Their destructors may start or stop routines.
void End(Task& task) {
  task.finished = true;
  task.wait = nullptr;
  task.leaf = {};
  if (auto root = std::exchange(task.root, {})) {
    Scheduler& s = Sched();
    ++s.walking;  // no task may be freed while frames are torn down
    root.destroy();
    --s.walking;
  }
}

void Resume(Task& task) {
  Scheduler& s = Sched();
  Task* previous = s.current;
  s.current = &task;
  task.running = true;
  task.wait = nullptr;
  task.leaf.resume();
  task.running = false;
  s.current = previous;

  if (task.root.done()) {
    if (task.root.promise().error) LogFailure(task.root.promise().error);
    End(task);
  } else if (task.stopped) {
    End(task);
  } else if (task.wait == nullptr) {
    Log::Error("Routine suspended on something other than a wait; ended");
    End(task);
  }
}

void StopTask(Task& task) {
  if (task.finished) return;
  task.stopped = true;
  if (!task.running) End(task);  // a running one ends when it next suspends
}

Task* Find(uint64_t id) {
  if (id == 0) return nullptr;
  for (auto& task : Sched().tasks)
    if (task->id == id) return task.get();
  return nullptr;
}

template <class Fn>
void ForEachTask(Fn&& fn) {
  Scheduler& s = Sched();
  ++s.walking;
  const size_t count = s.tasks.size();
  for (size_t i = 0; i < count; ++i) fn(*s.tasks[i]);
  --s.walking;
}

void Compact() {
  Scheduler& s = Sched();
  if (s.walking > 0) return;
  std::erase_if(s.tasks, [](const std::unique_ptr<Task>& t) { return t->finished; });
}

}  // namespace

// ---- Routine ----

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(
    std::coroutine_handle<> caller) noexcept {
  Task* task = Sched().current;
  if (task != nullptr && task->stopped) {
    task->leaf = caller;  // stay suspended: the scheduler ends the task
    return std::noop_coroutine();
  }
  child.promise().continuation = caller;
  return child;
}

// ---- Waits ----

Wait NextFrame() { return Wait(Wait::Kind::Frame, 0.0f, {}); }
Wait WaitSeconds(float seconds) { return Wait(Wait::Kind::GameSeconds, seconds, {}); }
Wait WaitRealSeconds(float seconds) { return Wait(Wait::Kind::RealSeconds, seconds, {}); }
Wait WaitUntil(std::function<bool()> condition) {
  return Wait(Wait::Kind::Until, 0.0f, std::move(condition));
}
Wait WaitWhile(std::function<bool()> condition) {
  return Wait(Wait::Kind::While, 0.0f, std::move(condition));
}

bool Wait::await_ready() {
  Task* task = Sched().current;
  if (task == nullptr) {
    Log::Error("Routine waited outside the scheduler; it goes on at once");
    return true;
  }
  if (task->stopped) return false;  // suspend, so that the scheduler can end it
  switch (kind_) {
    case Kind::Until: return !condition_ || condition_();
    case Kind::While: return !condition_ || !condition_();
    default: return false;
  }
}

void Wait::await_suspend(std::coroutine_handle<> handle) {
  Scheduler& s = Sched();
  Task* task = s.current;
  task->leaf = handle;
  task->wait = this;
  task->waitFrame = Time::FrameCount();
  task->waitUpdates = s.updates;
}

bool Wait::Over(float gameDelta, float realDelta) {
  switch (kind_) {
    case Kind::Frame: return true;
    case Kind::GameSeconds: waited_ += gameDelta; return waited_ + kEpsilon >= seconds_;
    case Kind::RealSeconds: waited_ += realDelta; return waited_ + kEpsilon >= seconds_;
    case Kind::Until: waited_ += realDelta; return condition_();
    case Kind::While: waited_ += realDelta; return !condition_();
  }
  return true;
}

float Wait::RealSecondsLeft() const {
  constexpr float kNever = std::numeric_limits<float>::infinity();
  switch (kind_) {
    case Kind::Frame: return 0.0f;
    case Kind::GameSeconds: {
      const float scale = Time::TimeScale();
      return scale > 0.0f ? std::max(0.0f, seconds_ - waited_) / scale : kNever;
    }
    case Kind::RealSeconds: return std::max(0.0f, seconds_ - waited_);
    // Nothing tells when a condition turns: it is looked at often enough for what it brings
    // (a pop-up, a loaded picture) to follow at once, yet not at the full frame rate; and some
    // conditions wait for an answer that may never come (promotion settings with no source),
    // so a long wait is looked at only as often as the idle window wakes.
    case Kind::Until:
    case Kind::While: return waited_ < kConditionPatienceSeconds ? kConditionCheckSeconds : kLongConditionCheckSeconds;
  }
  return 0.0f;
}

// ---- Handles and scheduler ----

bool RoutineHandle::IsRunning() const {
  const Task* task = Find(id_);
  return task != nullptr && !task->finished && !task->stopped;
}

void RoutineHandle::Stop() const {
  if (Task* task = Find(id_)) StopTask(*task);
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
  Routine::Handle root = routine.release();
  if (!root) return {};
  if (!owner.isActiveAndEnabled()) {
    Log::Warning("Routine not started: its owner is not active");
    root.destroy();
    return {};
  }
  Scheduler& s = Sched();
  auto task = std::make_unique<Task>();
  task->id = s.nextId++;
  task->owner = &owner;
  task->root = root;
  task->leaf = root;
  Task& started = *task;
  const RoutineHandle handle(started.id);
  s.tasks.push_back(std::move(task));
  Resume(started);
  return handle;
}

void Routines::Update(float gameDelta, float realDelta) {
  Scheduler& s = Sched();
  const int64_t frame = Time::FrameCount();
  ForEachTask([&](Task& task) {
    if (task.finished || task.stopped || task.running || task.wait == nullptr) return;
    // A wait begun earlier in this frame (by a behaviour, say) is first checked on the next
    // frame. One begun during this update is not visited again: new routines go to the end of
    // the list and each routine is resumed once.
    if (task.waitFrame == frame && task.waitUpdates == s.updates) return;
    bool over = false;
    try {
      over = task.wait->Over(gameDelta, realDelta);
    } catch (...) {
      LogFailure(std::current_exception());
      StopTask(task);
      return;
    }
    if (over) Resume(task);
  });
  ++s.updates;
  Compact();
}

float Routines::RealSecondsUntilDue() {
  float due = std::numeric_limits<float>::infinity();
  for (auto& task : Sched().tasks) {
    if (task->finished || task->stopped) continue;
    due = std::min(due, task->wait && !task->running ? task->wait->RealSecondsLeft() : 0.0f);
  }
  return due;
}

int Routines::RunningCount() {
  int count = 0;
  for (auto& task : Sched().tasks) count += !task->finished && !task->stopped;
  return count;
}

int Routines::RunningCountOf(const Component& owner) {
  int count = 0;
  for (auto& task : Sched().tasks) count += task->owner == &owner && !task->finished && !task->stopped;
  return count;
}

void Routines::StopAll() {
  ForEachTask([](Task& task) { StopTask(task); });
  Compact();
}

void StopRoutinesOf(const Component* owner) {
  if (owner == nullptr) return;
  ForEachTask([owner](Task& task) {
    if (task.owner == owner) StopTask(task);
  });
  Compact();
}

}  // namespace tp
