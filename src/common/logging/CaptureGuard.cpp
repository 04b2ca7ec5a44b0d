#include "src/common/logging/CaptureGuard.h"

namespace VyrUtils::Common::Logging {

namespace {
thread_local bool ignoreCapture = false;
}

bool CaptureGuard::IgnoreCapture() { return ignoreCapture; }
void CaptureGuard::SetIgnoreCapture(bool value) { ignoreCapture = value; }

}  // namespace VyrUtils::Common::Logging
