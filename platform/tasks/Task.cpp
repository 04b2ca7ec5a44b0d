/*
 * Runs each task on a thread of its own and carries its outcome back to the main thread.
 * startWorker registers the thread, execute does the work there and posts complete(), which sets
 * the final state and runs the callbacks. Two signals result: workFinished_ when the worker is
 * through, and done_ only once the main thread has handled the post.
 */
#include "platform/tasks/Task.h"

#include <list>
#include <thread>

#include "platform/core/MainThread.h"
#include "platform/core/Statics.h"

namespace platform::tasks {

namespace {

struct Worker {
  std::thread thread;
  // A std::thread cannot be asked whether it has ended, so the worker sets this shared flag as its
  // last step.
  std::shared_ptr<std::atomic<bool>> finished;
};

struct Workers {
  std::mutex mutex;
  std::list<Worker> running;

  // Finished threads are joined whenever a new one starts, so they never pile up.
  void reapFinished() {
    std::list<Worker> done;
    {
      std::lock_guard lock(mutex);
      for (auto it = running.begin(); it != running.end();) {
        auto next = std::next(it);
        // splice moves the list node to `done`, which is why the next position was taken
        // beforehand.
        if (it->finished->load()) done.splice(done.end(), running, it);
        it = next;
      }
    }
    for (auto& w : done) w.thread.join();
  }
  void joinAll() {
    std::list<Worker> all;
    {
      std::lock_guard lock(mutex);
      all.swap(running);
    }
    // Joined without the mutex: a running worker may call startWorker, which needs it, and would
    // otherwise never end.
    for (auto& w : all) w.thread.join();
  }
  // Destroying a thread that was not joined would terminate the program.
  ~Workers() { joinAll(); }
};

Workers& workers() {
  static Workers w;
  return w;
}

StaticReset joinWorkers{[] { workers().joinAll(); }};

}  // namespace

const char* taskStateName(TaskState state) {
  switch (state) {
    case TaskState::PENDING: return "PENDING";
    case TaskState::RUNNING: return "RUNNING";
    case TaskState::SUCCEEDED: return "SUCCEEDED";
    case TaskState::FAILED: return "FAILED";
    case TaskState::CANCELLED: return "CANCELLED";
  }
  return "?";
}

void startWorker(std::function<void()> body) {
  auto& w = workers();
  // Must come before the lock below, since it takes the same non-recursive mutex.
  w.reapFinished();
  auto finished = std::make_shared<std::atomic<bool>>(false);
  std::lock_guard lock(w.mutex);
  w.running.push_back(Worker{std::thread([body = std::move(body), finished] {
                               body();
                               finished->store(true);
                             }),
                             finished});
}

std::exception_ptr TaskBase::error() const {
  std::lock_guard lock(mutex_);
  return error_;
}

bool TaskBase::waitForWork(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return workFinishedChanged_.wait_for(lock, timeout, [this] { return workFinished_; });
}

void TaskBase::execute(const std::shared_ptr<TaskBase>& self) {
  TaskState outcome = TaskState::CANCELLED;
  std::exception_ptr failure;
  // A cancel before the start skips the work, and the state goes from PENDING straight to
  // CANCELLED.
  if (!token_.isCancellationRequested()) {
    state_ = TaskState::RUNNING;
    try {
      runWork(token_);
      outcome = TaskState::SUCCEEDED;
    } catch (const TaskCancelled&) {
      outcome = TaskState::CANCELLED;
    } catch (...) {
      outcome = TaskState::FAILED;
      failure = std::current_exception();
    }
  }
  {
    // Stored before the completion is posted, so whoever sees FAILED also finds the exception.
    std::lock_guard lock(mutex_);
    error_ = failure;
  }
  // Posted before waiters wake, so the frame after waitForWork delivers it.
  MainThread::post([self, outcome] { self->complete(outcome); });
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex so that a waiter cannot miss the wake-up between its check and its
    // sleep.
    workFinished_ = true;
  }
  workFinishedChanged_.notify_all();
}

void TaskBase::complete(TaskState outcome) {
  // The state comes before done_, so a thread that sees isDone() also sees the final state.
  // Callbacks run last, and one added from within a callback is called at once.
  state_ = outcome;
  done_ = true;
  runCallbacks();
}

}  // namespace platform::tasks
