#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace data {

// Writes a text file, reads it back to be sure it landed, and retries a failed write at the end
// of the frame, so a file briefly held by something else still gets written.
class RedundantFileWriter : public platform::Component {
 public:
  // A retry waiting for its frame's end, and the file it is for.
  struct DelayedWriteReference {
    DelayedWriteReference(platform::RoutineHandle delay, std::string path)
        : delay(std::move(delay)), path(std::move(path)) {}
    platform::RoutineHandle delay;
    std::string path;
  };

  // The highest retry count at which a failed write is still retried.
  static constexpr int MAX_RETRY_COUNT = 3;

  static inline platform::Ref<RedundantFileWriter> instance;

  // Made on its own kept object "REDUNDANT_FILE_WRITER" when there is none.
  static RedundantFileWriter& getInstance();

  void awake() override;

  // Callers pass retryCount 0. Only a failure to encrypt reaches the caller; every other failure
  // is retried and finally logged.
  void WriteFile(const std::string& path, const std::string& contents, bool testJSON, bool encrypted, int retryCount);
  platform::Routine DelayWrite(std::string path, std::string contents, bool testJSON, bool encrypted, int retryCount);

  const std::vector<DelayedWriteReference>& pendingWrites() const { return writes; }

 private:
  bool TryWrite(const std::string& path, const std::string& stored, bool testJSON, bool encrypted);

  std::vector<DelayedWriteReference> writes;
};

}  // namespace data
