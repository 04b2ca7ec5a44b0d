#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "src/data/StreamingAssetsLoadResult.h"

namespace data {

// A streaming-asset copy in flight on the main thread; a routine waits for it with co_yield.
class StreamingAssetsLoadTask : public platform::AsyncOperation {
 public:
  using Callback = std::function<void(StreamingAssetsLoadTask&)>;

  bool isDone() const override { return done_; }
  // Rethrows the error that failed the copy; std::logic_error while it runs.
  const StreamingAssetsLoadResult& result() const;
  std::exception_ptr error() const { return error_; }
  // At once when already done; an exception from a callback is reported on the console.
  void onCompleted(Callback callback);

  void complete(StreamingAssetsLoadResult result);
  void fail(std::exception_ptr error);

 private:
  void finish();
  void run(const Callback& callback);

  bool done_ = false;
  std::optional<StreamingAssetsLoadResult> result_;
  std::exception_ptr error_;
  std::vector<Callback> callbacks_;
};

}  // namespace data
