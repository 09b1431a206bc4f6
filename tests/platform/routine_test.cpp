/*
 * Steps coroutine routines through hand-made frames and checks when they resume, how they nest,
 * and how stopping, exceptions and the owner's life end them. A test starts routines on an owner
 * component, runs frames, and watches flags that the coroutines set, or that a guard sets when a
 * coroutine frame is destroyed. The clock and the routine list are global, so the fixture resets
 * them around each test. Timed expectations are frame counts at 60 frames a second: 0.1 s is 6
 * frames.
 */
#include "platform/routine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/component.h"
#include "platform/log.h"
#include "platform/node.h"

namespace tp {
namespace {

constexpr float kStep = 1.0f / 60.0f;

// Has no behaviour of its own; it gives the routines a component to belong to.
class Owner : public Component {
  TP_COMPONENT(Owner)
};

// Sets a flag when the coroutine frame holding it is destroyed.
struct FrameGuard {
  // Written from the destructor, so the flag must outlive the coroutine frame.
  bool* destroyed;
  ~FrameGuard() { *destroyed = true; }
};

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::TakeErrors();
    Time::Reset();
  }
  void TearDown() override {
    // Runs while node and owner still exist, as the fixture's members are destroyed after
    // TearDown.
    Routines::StopAll();
    Time::Reset();
  }

  // One frame of the headless loop, as far as routines see it.
  static void Frame(float gameScale) {
    // Set before the frame begins, so that this frame's game time already follows it; real time
    // still advances by kStep.
    Time::SetTimeScale(gameScale);
    Time::BeginFrame(kStep);
    Routines::Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
  }

  // Runs frames and returns how many passed until `done` held (-1: not within `limit`).
  int FramesUntil(const bool& done, int limit = 1000, float gameScale = 1.0f) {
    // The flag is taken by reference because routines change it during the loop. It is looked at
    // after a frame has run, so the smallest answer is 1, even for a flag that was already set.
    for (int frame = 1; frame <= limit; ++frame) {
      Frame(gameScale);
      if (done) return frame;
    }
    return -1;
  }
  void Frames(int count, float gameScale = 1.0f) {
    for (int i = 0; i < count; ++i) Frame(gameScale);
  }

  // Must stay declared before owner, which is created on it.
  Node node{"owner"};
  Owner& owner = node.Add<Owner>();
};

// The wait is held by value in the coroutine frame, while flag refers to the caller's variable,
// which must stay alive as long as the routine can resume.
Routine SetAfter(Wait wait, bool& flag) {
  co_await std::move(wait);
  flag = true;
}

TEST_F(RoutineTest, FirstStepRunsAtOnceThenOneStepPerFrame) {
  std::vector<int> steps;
  // The vector is a parameter and not a capture: a coroutine lambda reaches its captures through
  // the lambda object, while parameters are kept in the coroutine frame.
  auto body = [](std::vector<int>& out) -> Routine {
    out.push_back(1);
    co_await NextFrame();
    out.push_back(2);
    co_await NextFrame();
    out.push_back(3);
  };
  // Start runs the body up to its first wait before it returns, so step 1 is there without a
  // frame.
  RoutineHandle handle = Routines::Start(owner, body(steps));
  EXPECT_EQ(steps, (std::vector<int>{1}));
  Frames(1);
  EXPECT_EQ(steps, (std::vector<int>{1, 2}));
  EXPECT_TRUE(handle.IsRunning());
  Frames(1);
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
  // After the third step the body runs off its end in the same frame, so no extra frame is needed
  // to finish.
  EXPECT_FALSE(handle.IsRunning());
}

// In the loop, behaviours run before the routines and tweens after them, in the same frame.
TEST_F(RoutineTest, NextFrameMeansTheNextFrameWhereverInAFrameItBegan) {
  bool early = false, late = false;
  // The frame is taken apart by hand here, so that one routine can start before Update and another
  // after it.
  Time::BeginFrame(kStep);
  Routines::Start(owner, SetAfter(NextFrame(), early));  // from a behaviour's update
  Routines::Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
  // The Update of the frame in which the wait began must not count as the next frame.
  EXPECT_FALSE(early);
  Routines::Start(owner, SetAfter(NextFrame(), late));  // from a tween's callback
  Frames(1);
  EXPECT_TRUE(early);
  EXPECT_TRUE(late);
}

TEST_F(RoutineTest, TimedWaitsEndOnTheExactFrame) {
  struct Case {
    const char* name;
    Wait (*make)(float);
    float seconds;
    float gameScale;
    int frames;  // -1: never
  };
  // At half speed a frame adds 1/120 s of game time, so 0.5 s takes 60 frames; in real time it
  // takes 30 even when the game is frozen. Repeatedly adding 1/60 as a float can land slightly off
  // the target, so the exact counts also catch an end that rounding shifts by a frame.
  const Case cases[] = {
      {"game second", WaitSeconds, 1.0f, 1.0f, 60},
      {"game third", WaitSeconds, 0.3f, 1.0f, 18},
      {"game, frozen", WaitSeconds, 1.0f, 0.0f, -1},
      {"game, half speed", WaitSeconds, 0.5f, 0.5f, 60},
      {"real half second, frozen game", WaitRealSeconds, 0.5f, 0.0f, 30},
      {"zero seconds: next frame", WaitSeconds, 0.0f, 1.0f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool done = false;
    Routines::Start(owner, SetAfter(c.make(c.seconds), done));
    // The limit of 200 is well above the longest finite case, 60; running into it gives -1, which
    // the table uses for never.
    EXPECT_EQ(FramesUntil(done, 200, c.gameScale), c.frames);
    // The frozen wait is still pending and refers to this pass's done, which is about to go out of
    // scope.
    Routines::StopAll();
  }
}

TEST_F(RoutineTest, ConditionsAreCheckedAtOnceAndThenEveryFrame) {
  bool ready = true, doneNow = false;
  Routines::Start(owner, SetAfter(WaitUntil([&] { return ready; }), doneNow));
  EXPECT_TRUE(doneNow);  // already true: no frame is lost

  ready = false;
  bool doneLater = false, whileDone = false;
  bool busy = true;
  Routines::Start(owner, SetAfter(WaitUntil([&] { return ready; }), doneLater));
  Routines::Start(owner, SetAfter(WaitWhile([&] { return busy; }), whileDone));
  Frames(5);
  EXPECT_FALSE(doneLater);
  ready = true;
  busy = false;
  Frames(1);
  EXPECT_TRUE(doneLater);
  EXPECT_TRUE(whileDone);
}

Routine Child(std::vector<std::string>& out) {
  out.push_back("child begins");
  co_await WaitSeconds(0.1f);
  out.push_back("child ends");
}

Routine Parent(std::vector<std::string>& out) {
  out.push_back("parent begins");
  // Awaiting a routine runs it at once up to its own first wait; the parent resumes when the child
  // has ended.
  co_await Child(out);
  out.push_back("parent goes on");
  co_await NextFrame();
  out.push_back("parent ends");
}

TEST_F(RoutineTest, AwaitedRoutineRunsAsANestedStep) {
  std::vector<std::string> out;
  Routines::Start(owner, Parent(out));
  EXPECT_EQ(out, (std::vector<std::string>{"parent begins", "child begins"}));
  Frames(6);  // 0.1 s: the child ends and the parent goes on in the same frame
  EXPECT_EQ(out.size(), 4u);
  EXPECT_EQ(out.back(), "parent goes on");
  Frames(1);
  EXPECT_EQ(out.back(), "parent ends");
}

TEST_F(RoutineTest, StoppingFromOutsideDestroysEveryFrameAtOnce) {
  bool parentGone = false, childGone = false, resumed = false;
  auto child = [](bool& gone) -> Routine {
    FrameGuard guard{&gone};
    co_await WaitSeconds(10.0f);
  };
  auto parent = [&child](bool& gone, bool& childGone, bool& resumed) -> Routine {
    FrameGuard guard{&gone};
    co_await child(childGone);
    resumed = true;
  };
  Routines::Start(owner, parent(parentGone, childGone, resumed));
  Frames(3);
  // A routine and the one it awaits count as one, though two coroutine frames are alive.
  EXPECT_EQ(Routines::RunningCountOf(owner), 1);
  StopRoutinesOf(&owner);
  EXPECT_TRUE(parentGone);
  EXPECT_TRUE(childGone);
  // 1000 frames are about 16.7 s, longer than the 10 s wait, so a surviving child would have let
  // the parent resume.
  Frames(1000);
  EXPECT_FALSE(resumed);
  EXPECT_EQ(Routines::RunningCount(), 0);
}

TEST_F(RoutineTest, StoppingFromInsideEndsAtTheNextWait) {
  bool siblingGone = false, selfGone = false, afterStop = false, resumed = false;
  auto sibling = [](bool& gone) -> Routine {
    FrameGuard guard{&gone};
    co_await WaitSeconds(10.0f);
  };
  auto self = [](Owner& o, bool& gone, bool& afterStop, bool& resumed) -> Routine {
    FrameGuard guard{&gone};
    co_await NextFrame();
    // The caller's own coroutine frame is executing and cannot be destroyed under it, so its end
    // is put off to the next wait.
    StopRoutinesOf(&o);
    afterStop = true;               // the current step still finishes
    // Elsewhere a condition that already holds costs no suspension; after a stop it must suspend,
    // or the routine would run on to the line below.
    co_await WaitUntil([] { return true; });  // even a wait that is already over suspends
    resumed = true;
  };
  Routines::Start(owner, sibling(siblingGone));
  Routines::Start(owner, self(owner, selfGone, afterStop, resumed));
  Frames(1);
  EXPECT_TRUE(siblingGone);
  EXPECT_TRUE(afterStop);
  EXPECT_TRUE(selfGone);
  Frames(5);
  EXPECT_FALSE(resumed);
}

// Stops an owner's routines when destroyed; only the last moved-to copy acts.
struct StopsOnExit {
  Owner* owner;
  explicit StopsOnExit(Owner* o) : owner(o) {}
  // Moving empties the source, so the temporaries left behind on the way into the coroutine frame
  // stop nothing when they are destroyed.
  StopsOnExit(StopsOnExit&& other) noexcept : owner(std::exchange(other.owner, nullptr)) {}
  ~StopsOnExit() {
    if (owner != nullptr) StopRoutinesOf(owner);
  }
};

// A parameter lives in the frame until the frame is destroyed, after the routine has ended.
Routine EndsAtOnce([[maybe_unused]] StopsOnExit guard) { co_return; }

// Tearing a frame down may stop routines, even that frame's own, finished one.
TEST_F(RoutineTest, FrameTeardownMayStopRoutines) {
  bool otherDone = false;
  Routines::Start(owner, SetAfter(WaitSeconds(1.0f), otherDone));
  // The body ends inside Start. Destroying its frame runs the guard, which stops the owner's
  // routines, including the one waiting above.
  RoutineHandle handle = Routines::Start(owner, EndsAtOnce(StopsOnExit(&owner)));
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(Routines::RunningCount(), 0);
  // 60 frames are the full second after which the other routine would have set its flag.
  Frames(60);
  EXPECT_FALSE(otherDone);
}

TEST_F(RoutineTest, HandleStopsOneRoutineOnly) {
  bool a = false, b = false;
  RoutineHandle first = Routines::Start(owner, SetAfter(WaitSeconds(0.1f), a));
  Routines::Start(owner, SetAfter(WaitSeconds(0.1f), b));
  // Both routines share the owner and the wait time, so the handle alone tells them apart.
  Routines::Stop(first);
  EXPECT_FALSE(first.IsRunning());
  Frames(10);
  EXPECT_FALSE(a);
  EXPECT_TRUE(b);
}

TEST_F(RoutineTest, RoutineStartedDuringUpdateResumesFromTheNextFrame) {
  std::vector<std::string> out;
  auto inner = [](std::vector<std::string>& out) -> Routine {
    out.push_back("inner first step");
    co_await NextFrame();
    out.push_back("inner second step");
  };
  auto outer = [&inner](Owner& o, std::vector<std::string>& out) -> Routine {
    co_await NextFrame();
    // Adds a routine while Update is going through the routines. Its first step runs inside this
    // call, before the outer one goes on, but its wait must not be met by the Update in progress.
    Routines::Start(o, inner(out));
    out.push_back("outer after start");
  };
  Routines::Start(owner, outer(owner, out));
  Frames(1);
  EXPECT_EQ(out, (std::vector<std::string>{"inner first step", "outer after start"}));
  Frames(1);
  EXPECT_EQ(out.back(), "inner second step");
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsOnlyThatRoutine) {
  auto failing = []() -> Routine {
    // Waiting first makes the exception come out of a later Update and not out of Start.
    co_await NextFrame();
    throw std::runtime_error("picture missing");
  };
  auto caller = [&failing](bool& caught) -> Routine {
    try {
      co_await failing();
    } catch (const std::runtime_error&) {
      caught = true;  // a nested failure reaches the awaiting routine
    }
  };
  bool caught = false, other = false;
  RoutineHandle bad = Routines::Start(owner, failing());
  Routines::Start(owner, caller(caught));
  Routines::Start(owner, SetAfter(WaitSeconds(0.05f), other));
  // Three frames are the 0.05 s of the third routine, which must finish although another one
  // failed earlier.
  Frames(3);
  EXPECT_FALSE(bad.IsRunning());
  EXPECT_TRUE(caught);
  EXPECT_TRUE(other);
  const auto errors = Log::TakeErrors();
  // One entry, from the routine started directly; the same failure caught by its awaiting caller
  // is not logged.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("picture missing"), std::string::npos);
}

TEST_F(RoutineTest, OwnerLifecycleBoundsItsRoutines) {
  node.SetActive(false);
  bool ran = false;
  // Starting on an inactive node is refused: the returned handle tests false.
  EXPECT_FALSE(Routines::Start(owner, SetAfter(NextFrame(), ran)));
  EXPECT_FALSE(ran);
  Log::TakeWarnings();
  node.SetActive(true);

  // A node of its own, so that it can be destroyed while the fixture's node lives on.
  auto doomed = std::make_unique<Node>("doomed");
  Owner& other = doomed->Add<Owner>();
  bool gone = false;
  auto waiting = [](bool& gone) -> Routine {
    FrameGuard guard{&gone};
    co_await WaitSeconds(5.0f);
  };
  Routines::Start(other, waiting(gone));
  doomed.reset();  // destroying the component ends its routines
  EXPECT_TRUE(gone);
  Frames(1);
  EXPECT_EQ(Routines::RunningCount(), 0);
}

}  // namespace
}  // namespace tp
