/*
 * Holds the outcome of one copy and hands it to callbacks, whether they register before or after
 * it arrives. The first complete or fail settles the task; later calls change nothing.
 */
#include "src/data/StreamingAssetsLoadTask.h"

#include <stdexcept>

#include "platform/core/Console.h"

namespace data {

const StreamingAssetsLoadResult& StreamingAssetsLoadTask::result() const {
  if (error_) std::rethrow_exception(error_);
  if (!result_) throw std::logic_error("The streaming asset copy has not finished.");
  return *result_;
}

void StreamingAssetsLoadTask::onCompleted(Callback callback) {
  if (done_)
    run(callback);
  else
    callbacks_.push_back(std::move(callback));
}

void StreamingAssetsLoadTask::run(const Callback& callback) {
  try {
    // Caught per callback, so one that throws does not keep the rest from running.
    callback(*this);
  } catch (...) {
    platform::Console::exception(std::current_exception());
  }
}

void StreamingAssetsLoadTask::complete(StreamingAssetsLoadResult result) {
  if (done_) return;
  result_ = std::move(result);
  finish();
}

void StreamingAssetsLoadTask::fail(std::exception_ptr error) {
  if (done_) return;
  error_ = std::move(error);
  finish();
}

void StreamingAssetsLoadTask::finish() {
  // Set before the callbacks run, so one that registers another callback has it run at once.
  done_ = true;
  auto callbacks = std::move(callbacks_);
  for (const auto& callback : callbacks) run(callback);
}

}  // namespace data
