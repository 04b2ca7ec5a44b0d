#include "src/common/logging/MainThreadTracker.h"

#include <mutex>

#include "platform/core/Statics.h"
#include "src/common/logging/VYRLogger.h"

namespace VyrUtils::Common::Logging {

namespace {
std::mutex trackerMutex;
std::optional<std::thread::id> mainThread;
platform::StaticReset resetTracker{[] {
  std::lock_guard lock(trackerMutex);
  mainThread.reset();
}};
}  // namespace

std::optional<std::thread::id> MainThreadTracker::MainThread() {
  std::lock_guard lock(trackerMutex);
  return mainThread;
}

void MainThreadTracker::awake() {
  std::optional<std::thread::id> recorded;
  {
    std::lock_guard lock(trackerMutex);
    if (!mainThread) {
      mainThread = std::this_thread::get_id();
      return;
    }
    recorded = mainThread;
  }
  if (*recorded == std::this_thread::get_id())
    VYRLogger::Log(std::string("MainThreadTracker added more than once! This is not a problem, but it is not needed!"));
  else
    VYRLogger::LogError(std::string(
        "MainThreadTracker: Awake called on a different thread than initially registered! This should never happen!"));
}

bool MainThreadTracker::IsMainThread() {
  auto recorded = MainThread();
  if (!recorded) {
    VYRLogger::LogWarning(
        std::string("The main thread has not been recorded: add MainThreadTracker at least once to a valid scene "
                    "object. Defaulting to true!"));
    return true;
  }
  return *recorded == std::this_thread::get_id();
}

}  // namespace VyrUtils::Common::Logging
