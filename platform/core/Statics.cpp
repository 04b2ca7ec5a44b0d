/*
 * Keeps a process-wide list of callbacks and runs them in the order they were registered.
 */
#include "platform/core/Statics.h"

#include <mutex>
#include <vector>

namespace platform {

namespace {
// A function-local static is built on first use, so registrations during static initialisation of
// other files find it ready.
std::mutex& mutex() {
  static std::mutex m;
  return m;
}
std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> r;
  return r;
}
}  // namespace

void Statics::onReset(std::function<void()> reset) {
  std::lock_guard lock(mutex());
  resets().push_back(std::move(reset));
}

void Statics::resetAll() {
  std::vector<std::function<void()>> copy;
  {
    // The callbacks run from a copy after the lock is released, since one that calls onReset would
    // otherwise lock the same mutex twice.
    std::lock_guard lock(mutex());
    copy = resets();
  }
  for (auto& r : copy) r();
}

}  // namespace platform
