#pragma once

#include <atomic>
#include <exception>

#include "src/common/logging/AbstractLogger.h"

namespace VyrUtils::Common::Logging {

// The facade's side of online logging: accepts save-file messages once the uploader is set up,
// and passes nothing on to it.
class OnlineLogger : public FilteredLogger {
 public:
  using AbstractLogger::Log;
  using AbstractLogger::LogError;
  using AbstractLogger::LogException;
  using AbstractLogger::LogWarning;

  static std::atomic<bool> InternalLoggerInitialized;

  // Once per run, before the first OnlineLogger is built.
  static void InitializeInternalLogger();

  OnlineLogger();

  void LogError(const Tags&, const LogMessage&) override { CheckinInit(true); }
  void LogError(const Tags&, const LogMessage&, const platform::Object*) override { CheckinInit(true); }
  void LogException(const Tags&, const std::exception*) override { CheckinInit(true); }
  void LogException(const Tags&, const std::exception*, const platform::Object*) override { CheckinInit(true); }
  void LogWarning(const Tags&, const LogMessage&) override { CheckinInit(true); }
  void LogWarning(const Tags&, const LogMessage&, const platform::Object*) override { CheckinInit(true); }
  void Log(const Tags&, const LogMessage&) override { CheckinInit(true); }
  void Log(const Tags&, const LogMessage&, const platform::Object*) override { CheckinInit(true); }

 private:
  // Without the uploader the logger stops accepting anything.
  bool CheckinInit(bool silent);
};

}  // namespace VyrUtils::Common::Logging
