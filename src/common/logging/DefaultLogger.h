#pragma once

#include "src/common/logging/AbstractLogger.h"

namespace VyrUtils::Common::Logging {

// Writes to the platform console; never takes back what the console capture brings.
class DefaultLogger : public AbstractLogger {
 public:
  using AbstractLogger::Log;
  using AbstractLogger::LogError;
  using AbstractLogger::LogException;
  using AbstractLogger::LogWarning;

  void LogError(const Tags& tags, const LogMessage& message) override;
  void LogError(const Tags& tags, const LogMessage& message, const platform::Object* context) override;
  void LogException(const Tags& tags, const std::exception* exception) override;
  void LogException(const Tags& tags, const std::exception* exception, const platform::Object* context) override;
  void LogWarning(const Tags& tags, const LogMessage& message) override;
  void LogWarning(const Tags& tags, const LogMessage& message, const platform::Object* context) override;
  void Log(const Tags& tags, const LogMessage& message) override;
  void Log(const Tags& tags, const LogMessage& message, const platform::Object* context) override;
  bool CanHandle(const Tags&, bool isCapture) override { return !isCapture; }
};

}  // namespace VyrUtils::Common::Logging
