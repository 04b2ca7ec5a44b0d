#pragma once

#include <atomic>
#include <memory>
#include <stdexcept>

namespace platform::tasks {

// Thrown by work that gives up after a cancel; the task then ends CANCELLED.
class TaskCancelled : public std::runtime_error {
 public:
  TaskCancelled() : std::runtime_error("The task was cancelled.") {}
};

// What running work looks at to notice a cancel request.
class CancellationToken {
 public:
  CancellationToken() : flag_(std::make_shared<std::atomic<bool>>(false)) {}
  bool isCancellationRequested() const { return flag_->load(); }
  void throwIfCancellationRequested() const {
    if (isCancellationRequested()) throw TaskCancelled();
  }
  void requestCancellation() const { flag_->store(true); }

 private:
  std::shared_ptr<std::atomic<bool>> flag_;
};

}  // namespace platform::tasks
