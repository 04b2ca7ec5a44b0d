#pragma once

#include <optional>
#include <thread>

#include "platform/core/Component.h"

namespace VyrUtils::Common::Logging {

// Records the main thread when first added to a scene object.
class MainThreadTracker : public platform::Component {
 public:
  void awake() override;
  static bool IsMainThread();
  static std::optional<std::thread::id> MainThread();
};

}  // namespace VyrUtils::Common::Logging
