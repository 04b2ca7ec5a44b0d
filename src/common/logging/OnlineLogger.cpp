#include "src/common/logging/OnlineLogger.h"

#include "platform/core/Console.h"
#include "platform/core/Statics.h"
#include "src/common/logging/CommonTags.h"
#include "src/common/logging/InternalOnlineLogger.h"

namespace VyrUtils::Common::Logging {

std::atomic<bool> OnlineLogger::InternalLoggerInitialized{false};

namespace {
platform::StaticReset resetInitialized{[] { OnlineLogger::InternalLoggerInitialized = false; }};
}

void OnlineLogger::InitializeInternalLogger() {
  if (InternalLoggerInitialized.exchange(true)) {
    platform::Console::warning("Internal logger already initialized");
    return;
  }
  InternalOnlineLogger::Init();
}

OnlineLogger::OnlineLogger() : FilteredLogger(Tags{CommonTags::FILE_TAG}) { CheckinInit(false); }

bool OnlineLogger::CheckinInit(bool silent) {
  if (InternalLoggerInitialized) return true;
  if (!silent)
    platform::Console::error("InternalLogger not initialized, call OnlineLogger.InitializeInternalLogger() first");
  // Emptied once, while the logger is built; later calls find them empty and write nothing, so
  // the facade reading them on another thread never meets a write.
  if (HandledTags() && !HandledTags()->empty()) SetHandledTags(Tags{});
  return false;
}

}  // namespace VyrUtils::Common::Logging
