/*
 * Runs the judging on a thread of its own, or inside Ready and Wait where there are none. Judge
 * puts the picture in a single slot and numbers it; the worker empties the slot, judges and files
 * the result under that number. A threaded result is handed out only when judged_ equals
 * handedOver_. There, mutex_ guards the shared fields and changed_ wakes whoever waits on them.
 */
#include "editor/verdict_worker.h"

#include <utility>

namespace editor {

VerdictWorker::VerdictWorker() {
#ifndef __EMSCRIPTEN__
  thread_ = std::thread([this] { Run(); });
#endif
}

VerdictWorker::~VerdictWorker() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so that the worker cannot miss it between testing its condition and
    // falling asleep.
    stopping_ = true;
  }
  changed_.notify_all();
#ifndef __EMSCRIPTEN__
  thread_.join();
#endif
}

void VerdictWorker::Judge(const EditorPicture& picture) {
  {
    std::lock_guard lock(mutex_);
    waiting_ = picture;
    ++handedOver_;
    // Begins only on the step from settled to one behind: with judged_ at 4, picture 5 begins the
    // work and picture 6 finds it begun.
    if (handedOver_ == judged_ + 1) busy_ = tp::BackgroundWork::Begin("editor verdict");
  }
  changed_.notify_all();
}

#ifdef __EMSCRIPTEN__
void VerdictWorker::Run() {}

// A sparse 30 × 30 picture can take the solver tens of milliseconds: while the picture changes
// every frame (a stroke under way) it waits, and is judged on the first frame without a change.
std::optional<VerdictResult> VerdictWorker::Ready() {
  const bool changedSinceLastFrame = handedOver_ != seenByFrame_;
  seenByFrame_ = handedOver_;
  if (waiting_ && !changedSinceLastFrame) {
    result_ = JudgePicture(*std::exchange(waiting_, std::nullopt));
    judged_ = handedOver_;
    fresh_ = true;
    busy_.End();
  }
  if (!std::exchange(fresh_, false)) return std::nullopt;
  return result_;
}

VerdictResult VerdictWorker::Wait() {
  if (waiting_) {
    result_ = JudgePicture(*std::exchange(waiting_, std::nullopt));
    judged_ = handedOver_;
    busy_.End();
  }
  fresh_ = false;
  return result_;
}
#else
void VerdictWorker::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || waiting_.has_value(); });
    if (stopping_) return;
    EditorPicture picture = std::move(*waiting_);
    waiting_.reset();
    const uint64_t number = handedOver_;
    // Solving happens unlocked, so that Judge and Ready need not wait for it. If picture 6 arrives
    // while 5 is judged, `number` stays 5, Ready returns nothing and the next turn takes 6.
    lock.unlock();
    VerdictResult result = JudgePicture(picture);
    lock.lock();
    result_ = std::move(result);
    judged_ = number;
    fresh_ = true;
    if (judged_ == handedOver_) busy_.End();
    changed_.notify_all();
  }
}

std::optional<VerdictResult> VerdictWorker::Ready() {
  std::lock_guard lock(mutex_);
  if (judged_ != handedOver_ || !fresh_) return std::nullopt;
  fresh_ = false;
  return result_;
}

VerdictResult VerdictWorker::Wait() {
  std::unique_lock lock(mutex_);
  // Before any picture is handed over both counts are 0, and the default result returns at once.
  changed_.wait(lock, [this] { return judged_ == handedOver_; });
  fresh_ = false;
  return result_;
}
#endif

}  // namespace editor
