#include "src/common/logging/InternalOnlineLogger.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/config/Config.h"
#include "platform/core/Console.h"
#include "platform/core/Engine.h"
#include "platform/core/StackTrace.h"
#include "platform/core/Statics.h"
#include "platform/core/WallClock.h"
#include "platform/crypto/RandomBytes.h"
#include "platform/net/UriEscape.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"
#include "src/data/CertHandlerManager.h"
#include "src/data/HTTPLoader.h"

namespace VyrUtils::Common::Logging {

using platform::Console;
using platform::net::WebRequest;
using platform::net::WebRequestResult;

namespace {

platform::Ref<InternalOnlineLogger> instance;
platform::Ref<platform::SceneObject> host;
platform::StaticReset resetInstance{[] {
  instance.reset();
  host.reset();
}};

// One generator for every nonce, seeded once from the system's entropy: generators seeded from
// the clock per record repeat within a second.
class NonceSource {
 public:
  std::string next() {
    std::lock_guard lock(mutex_);
    return std::to_string(std::uniform_int_distribution<int>(0, 2147483646)(generator_));
  }

 private:
  static std::mt19937 seeded() {
    std::random_device entropy;
    std::seed_seq seed{entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy()};
    return std::mt19937(seed);
  }
  std::mutex mutex_;
  std::mt19937 generator_ = seeded();
};

NonceSource& nonces() {
  static NonceSource source;
  return source;
}

// 36 lower-case characters, 8-4-4-4-12, version 4.
std::string newUuid() {
  auto b = platform::crypto::randomBytes(16);
  b[6] = static_cast<std::uint8_t>((b[6] & 0x0F) | 0x40);
  b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80);
  char text[37];
  std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1],
                b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
  return text;
}

// The second comma-separated field of the stored value; a value with fewer fields counts as none.
std::string storedOrNewUuid() {
  using platform::storage::Preferences;
  if (Preferences::hasKey(InternalOnlineLogger::PREFERENCE_KEY)) {
    std::string value = Preferences::getString(InternalOnlineLogger::PREFERENCE_KEY);
    auto comma = value.find(',');
    if (comma != std::string::npos) return value.substr(comma + 1, value.find(',', comma + 1) - comma - 1);
  }
  return newUuid();
}

std::string trimmed(const std::string& text) {
  constexpr const char* SPACE = " \t\n\v\f\r";
  auto begin = text.find_first_not_of(SPACE);
  if (begin == std::string::npos) return "";
  return text.substr(begin, text.find_last_not_of(SPACE) - begin + 1);
}

std::string hostSetting(const char* key, const char* fallback) {
  return "https://" + platform::config::Config::getString(key, fallback);
}

}  // namespace

std::string InternalOnlineLogger::LogDataContainer::toJson() const {
  auto array = nlohmann::ordered_json::array();
  for (const auto& record : logs) {
    nlohmann::ordered_json item;
    item["uuid"] = record.uuid;
    item["productID"] = record.productID;
    item["message"] = record.message;
    item["tags"] = record.tags;
    item["level"] = static_cast<int>(record.level);
    item["stackTrace"] = record.stackTrace;
    item["PID"] = record.PID;
    item["timestamp"] = record.timestamp;
    item["NOnce"] = record.NOnce;
    array.push_back(std::move(item));
  }
  nlohmann::ordered_json root;
  root["logs"] = std::move(array);
  return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void InternalOnlineLogger::Init() {
  if (instance) return;
  auto& object = platform::SceneObject::create("OnlineLogger");
  platform::dontDestroyOnLoad(object);
  object.setHidden(true);
  host = &object;
  instance = &object.addComponent<InternalOnlineLogger>();
}

InternalOnlineLogger* InternalOnlineLogger::Instance() {
  if (!instance) Console::error("Call Init first!");
  return instance.get();
}

platform::SceneObject* InternalOnlineLogger::Host() { return host.get(); }

void InternalOnlineLogger::awake() {
  SIGNATURE_SECRET = platform::config::Config::getString(SIGNATURE_SECRET_SETTING, DEFAULT_SIGNATURE_SECRET);
  uuid_ = storedOrNewUuid();
  auto switchFile = platform::storage::Folders::configPath() / DISABLE_FILE;
  std::error_code ec;
  if (std::filesystem::exists(switchFile, ec) && !std::filesystem::is_directory(switchFile, ec)) return;
  startRoutine(EnableCheck());
  platform::Engine::current().quitting.subscribe(this, &InternalOnlineLogger::onQuitting);
}

platform::Routine InternalOnlineLogger::EnableCheck() {
  auto request = WebRequest::get(hostSetting(SITE_HOST_SETTING, DEFAULT_SITE_HOST) + "/uploads/LOGGER");
  data::CertHandlerManager::ApplyCertHandler(*request);
  data::HTTPLoader::ApplyTimeouts(*request);
  co_yield request->send();
  if (request->result() == WebRequestResult::SUCCESS && trimmed(request->text()) == "1") {
    Console::log("Start online logging");
    canSend_ = true;
    startRoutine(SendLoop());
  } else {
    Console::log("Online logging is disabled");
  }
}

platform::Routine InternalOnlineLogger::SendLoop() {
  while (!isQuitting_) {
    co_yield SendPass();
    co_yield platform::waitForSeconds(1);
  }
}

platform::Routine InternalOnlineLogger::SendPass() {
  if (!canSend_) co_yield platform::nextFrame();
  std::vector<LogData> taken;
  {
    std::lock_guard lock(unsentLock_);
    taken.swap(Unsent);
  }
  if (taken.empty()) co_return;
  std::string payload = Crypto.EncryptPayload(LogDataContainer(std::move(taken)).toJson());
  std::string signature = OnlineLoggerCrypto::SignPayload(payload, SIGNATURE_SECRET);
  auto request = WebRequest::post(hostSetting(API_HOST_SETTING, DEFAULT_API_HOST) + "/Logging/WriteLog",
                                  platform::net::escapeDataString(payload) + ";" + signature, "text/plain");
  data::CertHandlerManager::ApplyCertHandler(*request);
  data::HTTPLoader::ApplyTimeouts(*request);
  co_yield request->send();
  request->dispose();
}

void InternalOnlineLogger::WriteLog(const std::string& message, const std::vector<std::string>& tags, LogLevel level,
                                    const std::string& stackTrace) {
  LogData record;
  record.uuid = uuid_;
  record.productID = productID_;
  record.message = message;
  record.tags = tags;
  record.level = level;
  record.stackTrace = stackTrace;
  record.PID = static_cast<int>(::getpid());
  record.timestamp =
      std::chrono::duration_cast<std::chrono::seconds>(platform::WallClock::now().time_since_epoch()).count();
  record.NOnce = nonces().next();
  std::lock_guard lock(unsentLock_);
  Unsent.push_back(std::move(record));
}

std::string InternalOnlineLogger::GetFilteredStackTrace(int linesToIgnore) {
  std::string text = platform::StackTrace::current();
  if (linesToIgnore <= 0 || text.find('\n') == std::string::npos) return text;
  size_t start = 0;
  for (int i = 0; i < linesToIgnore; ++i) {
    start = text.find('\n', start);
    // No more lines than those to drop: the text stays whole.
    if (start == std::string::npos) return text;
    ++start;
  }
  return text.substr(start);
}

}  // namespace VyrUtils::Common::Logging
