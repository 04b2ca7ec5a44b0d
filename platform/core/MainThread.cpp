/*
 * Queues tasks from other threads under a mutex and runs them in posting order when drain() is
 * called, reporting exceptions to the console.
 */
#include "platform/core/MainThread.h"

#include <atomic>
#include <deque>
#include <mutex>

#include "platform/core/Console.h"

namespace platform {

namespace {
struct State {
  std::mutex mutex;
  std::deque<std::function<void()>> tasks;
  std::atomic<std::thread::id> main{std::this_thread::get_id()};
};
State& state() {
  // Created on first use; until setCurrentThreadAsMain() is called, the creating thread counts as
  // main.
  static State s;
  return s;
}
}  // namespace

std::thread::id MainThread::id() { return state().main.load(); }
bool MainThread::isMainThread() { return std::this_thread::get_id() == id(); }
void MainThread::setCurrentThreadAsMain() { state().main = std::this_thread::get_id(); }

void MainThread::post(std::function<void()> task) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.tasks.push_back(std::move(task));
}

size_t MainThread::drain() {
  auto& s = state();
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(s.mutex);
    // Tasks run outside the lock, so they may post; such tasks wait for the next drain.
    batch.swap(s.tasks);
  }
  for (auto& task : batch) {
    try {
      task();
    } catch (...) {
      Console::exception(std::current_exception());
    }
  }
  return batch.size();
}

void MainThread::reset() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.tasks.clear();
}

}  // namespace platform
