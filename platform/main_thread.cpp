/*
 * Collects actions from other threads in a queue behind a mutex and runs them in posting order on
 * the thread that drains it.
 */
#include "platform/main_thread.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "platform/error_guard.h"

namespace tp {

namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_queue;
std::atomic<void (*)()> g_wakeUp{nullptr};
}  // namespace

void MainThread::Post(std::function<void()> action) {
  {
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(action));
  }
  // Called after the lock is released, so the hook may itself use the queue.
  if (auto* wakeUp = g_wakeUp.load()) wakeUp();
}

void MainThread::SetWakeUp(void (*wakeUp)()) { g_wakeUp.store(wakeUp); }

void MainThread::Discard() {
  std::lock_guard lock(g_mutex);
  g_queue.clear();
}

size_t MainThread::Pending() {
  std::lock_guard lock(g_mutex);
  return g_queue.size();
}

void MainThread::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(g_mutex);
    // Actions run without the lock and may post again; those wait for the next drain.
    batch.swap(g_queue);
  }
  for (auto& action : batch)
    if (action) Guarded("Main-thread action", action);
}

}  // namespace tp
