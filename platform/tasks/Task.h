#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Console.h"
#include "platform/tasks/CancellationToken.h"

namespace platform::tasks {

enum class TaskState { PENDING, RUNNING, SUCCEEDED, FAILED, CANCELLED };
const char* taskStateName(TaskState state);

// Work on a worker thread whose completion is posted to the main thread: `isDone`, the state, the
// result and the callbacks change only there, so a routine can wait on a task with `co_yield`.
class TaskBase : public AsyncOperation {
 public:
  bool isDone() const override { return done_.load(); }
  TaskState state() const { return state_.load(); }
  // The exception that ended the work, when FAILED.
  std::exception_ptr error() const;
  // Work that has not started yet never runs; running work sees the token and may give up by
  // throwing TaskCancelled. Work that finishes anyway keeps its result.
  void cancel() { token_.requestCancellation(); }
  bool isCancellationRequested() const { return token_.isCancellationRequested(); }
  // Blocks until the work has returned on its worker; the completion still arrives with the next
  // frame. For shutdown and tests.
  bool waitForWork(std::chrono::milliseconds timeout) const;

 protected:
  TaskBase() = default;
  // Runs on the worker: the work, then the completion posted to the main thread.
  void execute(const std::shared_ptr<TaskBase>& self);
  virtual void runWork(const CancellationToken& token) = 0;
  virtual void runCallbacks() = 0;

 private:
  void complete(TaskState outcome);

  CancellationToken token_;
  std::atomic<TaskState> state_{TaskState::PENDING};
  std::atomic<bool> done_{false};
  mutable std::mutex mutex_;
  mutable std::condition_variable workFinishedChanged_;
  bool workFinished_ = false;
  std::exception_ptr error_;

  friend class Tasks;
};

// Starts a thread for one task; the threads are joined when the statics are reset.
void startWorker(std::function<void()> body);

template <class T>
class Task : public TaskBase {
 public:
  using Callback = std::function<void(Task&)>;

  using Stored = std::conditional_t<std::is_void_v<T>, bool, T>;

  // The value, when SUCCEEDED; rethrows the work's error when FAILED; otherwise std::logic_error.
  const Stored& result() const requires(!std::is_void_v<T>) {
    if (state() == TaskState::FAILED) std::rethrow_exception(error());
    if (state() != TaskState::SUCCEEDED) throw std::logic_error("The task has no result.");
    return *result_;
  }
  // On the main thread once the task is done; at once when it already is.
  void onCompleted(Callback callback) {
    if (isDone()) {
      callback(*this);
      return;
    }
    callbacks_.push_back(std::move(callback));
  }

 private:
  friend class Tasks;
  using Work = std::function<T(const CancellationToken&)>;
  explicit Task(Work work) : work_(std::move(work)) {}

  void runWork(const CancellationToken& token) override {
    if constexpr (std::is_void_v<T>)
      work_(token);
    else
      result_.emplace(work_(token));
  }
  void runCallbacks() override {
    auto callbacks = std::move(callbacks_);
    for (auto& c : callbacks) {
      try {
        c(*this);
      } catch (...) {
        Console::exception(std::current_exception());
      }
    }
  }

  Work work_;
  std::optional<Stored> result_;
  std::vector<Callback> callbacks_;
};

class Tasks {
 public:
  // Runs `fn` on a worker thread. `fn` takes a `const CancellationToken&` or nothing.
  template <class Fn>
  static auto run(Fn fn);
};

template <class Fn>
auto Tasks::run(Fn fn) {
  constexpr bool takesToken = std::is_invocable_v<Fn&, const CancellationToken&>;
  using R = typename std::conditional_t<takesToken, std::invoke_result<Fn&, const CancellationToken&>,
                                        std::invoke_result<Fn&>>::type;
  typename Task<R>::Work work;
  if constexpr (takesToken)
    work = std::move(fn);
  else
    work = [f = std::move(fn)](const CancellationToken&) mutable { return f(); };
  std::shared_ptr<Task<R>> task(new Task<R>(std::move(work)));
  std::shared_ptr<TaskBase> base = task;
  startWorker([base] { base->execute(base); });
  return task;
}

}  // namespace platform::tasks
