#pragma once

namespace platform {

// Something a routine can wait on: a scene load, a web request, a task.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  virtual bool isDone() const = 0;
  virtual float progress() const { return isDone() ? 1.0f : 0.0f; }
};

}  // namespace platform
