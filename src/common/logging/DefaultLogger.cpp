#include "src/common/logging/DefaultLogger.h"

#include "platform/core/Console.h"
#include "platform/core/Exception.h"
#include "src/common/logging/CaptureGuard.h"

namespace VyrUtils::Common::Logging {

using platform::Console;
using platform::LogType;
using platform::Object;

void DefaultLogger::LogError(const Tags& t, const LogMessage& m) { LogError(t, m, nullptr); }
void DefaultLogger::LogError(const Tags& t, const LogMessage& m, const Object* c) {
  CaptureGuard::Scope guard;
  Console::write(LogType::ERROR, WriteTag(t, m), c);
}

void DefaultLogger::LogWarning(const Tags& t, const LogMessage& m) { LogWarning(t, m, nullptr); }
void DefaultLogger::LogWarning(const Tags& t, const LogMessage& m, const Object* c) {
  CaptureGuard::Scope guard;
  Console::write(LogType::WARNING, WriteTag(t, m), c);
}

void DefaultLogger::Log(const Tags& t, const LogMessage& m) { Log(t, m, nullptr); }
void DefaultLogger::Log(const Tags& t, const LogMessage& m, const Object* c) {
  CaptureGuard::Scope guard;
  Console::write(LogType::LOG, WriteTag(t, m), c);
}

void DefaultLogger::LogException(const Tags& t, const std::exception* e) { LogException(t, e, nullptr); }
void DefaultLogger::LogException(const Tags& t, const std::exception* e, const Object* c) {
  if (!e) return;
  if (!t.empty())
    if (auto* withData = dynamic_cast<const platform::Exception*>(e)) {
      std::string joined;
      for (size_t i = 0; i < t.size(); ++i) joined += (i ? "," : "") + t[i];
      withData->data()["Tags"] = joined;
    }
  CaptureGuard::Scope guard;
  Console::exception(*e, c);
}

}  // namespace VyrUtils::Common::Logging
