#pragma once

#include <cstdint>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "src/common/logging/OnlineLoggerCrypto.h"

namespace VyrUtils::Common::Logging {

// The hidden uploader behind OnlineLogger: asks the maker's site whether online logging is on and,
// if so, posts what was queued, encrypted and signed, once a second. Nothing queues records yet.
class InternalOnlineLogger : public platform::Component {
 public:
  // Syslog severities (RFC 5424).
  enum class LogLevel {
    EMERGENCY = 0,
    ALERT = 1,
    CRITICAL = 2,
    ERROR = 3,
    WARNING = 4,
    NOTICE = 5,
    INFO = 6,
    DEBUG = 7
  };

  struct LogData {
    std::string uuid;
    std::string productID;
    std::string message;
    std::vector<std::string> tags;
    LogLevel level = LogLevel::EMERGENCY;
    std::string stackTrace;
    int PID = 0;
    // Whole seconds since 1970; 64 bits, so it goes on past 2038.
    std::int64_t timestamp = 0;
    std::string NOnce;
    const std::string& Version() const { return version_; }

   private:
    std::string version_ = "1.0.0";
  };

  struct LogDataContainer {
    explicit LogDataContainer(std::vector<LogData> records) : logs(std::move(records)) {}
    std::vector<LogData> logs;
    // {"logs":[...]} without white space; Version is not written.
    std::string toJson() const;
  };

  // Settings: host names (with a port where needed) of the maker's site and API, and the signing
  // secret as Base64 of 63 ASCII characters.
  static constexpr const char* SITE_HOST_SETTING = "onlineLogger.siteHost";
  static constexpr const char* API_HOST_SETTING = "onlineLogger.apiHost";
  static constexpr const char* SIGNATURE_SECRET_SETTING = "onlineLogger.signatureSecret";
  static constexpr const char* DEFAULT_SITE_HOST = "www.vyr.example";
  static constexpr const char* DEFAULT_API_HOST = "api.vyr.example";
  static constexpr const char* DEFAULT_SIGNATURE_SECRET =
      "dDQ2ZUNSQWI2YzJWcU10RjFUekVmZVZVY1kxTGhnWnpuTnFXbFQxTHBldjZHRWRFNlR1VnJaODZUc1FQVmd2";
  // In the per-user application-data folder, it keeps online logging off.
  static constexpr const char* DISABLE_FILE = "VYR_DISABLE_LOGGING";
  static constexpr const char* PREFERENCE_KEY = "OnlineLogger";

  static void Init();
  static InternalOnlineLogger* Instance();
  // The hidden "OnlineLogger" object; none before Init.
  static platform::SceneObject* Host();

  // Nothing is uploaded from the facade.
  static void Log(const std::string&, const std::vector<std::string>&, LogLevel, const std::string&) {}
  static void LogException(const std::exception&, const std::vector<std::string>&, LogLevel) {}

  const std::string& UUID() const { return uuid_; }
  const std::string& ProductID() const { return productID_; }
  bool CanSend() const { return canSend_; }

  void awake() override;

 private:
  friend struct InternalOnlineLoggerAccess;

  void WriteLog(const std::string& message, const std::vector<std::string>& tags, LogLevel level,
                const std::string& stackTrace);
  static std::string GetFilteredStackTrace(int linesToIgnore);

  platform::Routine EnableCheck();
  platform::Routine SendLoop();
  platform::Routine SendPass();
  void onQuitting() { isQuitting_ = true; }

  std::string SIGNATURE_SECRET;
  std::string uuid_;
  std::string productID_;
  std::mutex unsentLock_;
  std::vector<LogData> Unsent;
  bool isQuitting_ = false;
  bool canSend_ = false;
  OnlineLoggerCrypto Crypto;
};

}  // namespace VyrUtils::Common::Logging
