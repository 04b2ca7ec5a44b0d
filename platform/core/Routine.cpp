/*
 * Steps a coroutine by hand and reports its last wait.
 */
#include "platform/core/Routine.h"

#include "platform/core/RoutineScheduler.h"

namespace platform {

bool Routine::moveNext() {
  // Resuming an empty or finished coroutine is undefined behavior, so stop here.
  if (!h_ || h_.done()) return false;
  h_.resume();
  if (h_.promise().error) std::rethrow_exception(std::exchange(h_.promise().error, nullptr));
  return !h_.done();
}

const Wait& Routine::current() const {
  static const Wait none;
  return h_ ? h_.promise().current : none;
}

bool RoutineHandle::isRunning() const {
  auto s = state_.lock();
  return s && !s->finished;
}

}  // namespace platform
