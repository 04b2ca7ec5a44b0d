#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/AsyncOperation.h"

namespace platform {

class Routine;
struct RoutineState;

// Handle of a started routine; none when the start failed.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)), valid_(true) {}
  bool isNone() const { return !valid_; }
  bool isRunning() const;
  explicit operator bool() const { return isRunning(); }
  const std::weak_ptr<RoutineState>& state() const { return state_; }
  bool operator==(const RoutineHandle& o) const {
    return !state_.owner_before(o.state_) && !o.state_.owner_before(state_);
  }

 private:
  std::weak_ptr<RoutineState> state_;
  bool valid_ = false;
};

// What a routine yields: how long to wait before its next step.
struct Wait {
  enum class Kind { NEXT_FRAME, SECONDS, REALTIME_SECONDS, END_OF_FRAME, UNTIL, ROUTINE, HANDLE, ASYNC };
  Kind kind = Kind::NEXT_FRAME;
  double seconds = 0;
  std::function<bool()> condition;
  std::shared_ptr<Routine> routine;
  RoutineHandle handle;
  std::shared_ptr<AsyncOperation> operation;

  // Makes this the plain next-frame wait. Cheaper than assigning Wait{}: it only empties what is set.
  void clear() {
    kind = Kind::NEXT_FRAME;
    seconds = 0;
    condition = nullptr;
    routine.reset();
    handle = RoutineHandle();
    operation.reset();
  }
};

inline Wait nextFrame() { return {}; }
inline Wait waitForSeconds(double s) {
  Wait w;
  w.kind = Wait::Kind::SECONDS;
  w.seconds = s;
  return w;
}
inline Wait waitForSecondsRealtime(double s) {
  Wait w;
  w.kind = Wait::Kind::REALTIME_SECONDS;
  w.seconds = s;
  return w;
}
inline Wait waitForEndOfFrame() {
  Wait w;
  w.kind = Wait::Kind::END_OF_FRAME;
  return w;
}
inline Wait waitUntil(std::function<bool()> condition) {
  Wait w;
  w.kind = Wait::Kind::UNTIL;
  w.condition = std::move(condition);
  return w;
}
inline Wait waitWhile(std::function<bool()> condition) {
  return waitUntil([c = std::move(condition)] { return !c(); });
}
inline Wait waitFor(std::shared_ptr<AsyncOperation> op) {
  Wait w;
  w.kind = Wait::Kind::ASYNC;
  w.operation = std::move(op);
  return w;
}

// A C++20 coroutine that yields waits. It can be started on a component, or stepped by hand with
// moveNext(), in which case what it yields is only reported by current().
class Routine {
 public:
  struct promise_type {
    Wait current;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    std::suspend_always yield_value(Wait w) {
      current = std::move(w);
      return {};
    }
    std::suspend_always yield_value(std::nullptr_t) {
      current.clear();
      return {};
    }
    std::suspend_always yield_value(Routine&& nested);
    std::suspend_always yield_value(const RoutineHandle& h) {
      current.clear();
      current.kind = Wait::Kind::HANDLE;
      current.handle = h;
      return {};
    }
    template <class Op>
    requires std::is_base_of_v<AsyncOperation, Op> std::suspend_always yield_value(std::shared_ptr<Op> op) {
      current = waitFor(std::move(op));
      return {};
    }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      destroy();
      h_ = std::exchange(o.h_, nullptr);
    }
    return *this;
  }
  ~Routine() { destroy(); }

  // Runs to the next yield; false once the routine has finished. Rethrows what the body threw.
  bool moveNext();
  const Wait& current() const;
  // The last yielded wait in place, for the scheduler; only for a valid routine.
  Wait& currentWait() { return h_.promise().current; }
  bool done() const { return !h_ || h_.done(); }
  bool valid() const { return static_cast<bool>(h_); }

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
  void destroy() {
    if (h_) h_.destroy();
    h_ = nullptr;
  }
  std::coroutine_handle<promise_type> h_;
};

inline std::suspend_always Routine::promise_type::yield_value(Routine&& nested) {
  current.clear();
  current.kind = Wait::Kind::ROUTINE;
  current.routine = std::make_shared<Routine>(std::move(nested));
  return {};
}

}  // namespace platform
