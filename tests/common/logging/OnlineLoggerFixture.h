/*
 * Prepares an engine in which the online logger can run without a real network or real
 * preferences, and opens the uploader's internals to tests. Scripted responses are made with the
 * two small helpers, registered on the HTTP double, and the requests that went out are read back
 * by method. The settings written in SetUp point both hosts at the loopback addresses of the URL
 * constants, so the two must change together.
 */
#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/config/Config.h"
#include "platform/testing/net/ScriptedHttp.h"
#include "platform/testing/storage/FakePreferencesStore.h"
#include "platform/testing/storage/StorageTest.h"
#include "src/common/logging/InternalOnlineLogger.h"

namespace VyrUtils::Common::Logging {

// Reaches the uploader's queue, which nothing in the app fills.
struct InternalOnlineLoggerAccess {
  static void WriteLog(InternalOnlineLogger& logger, const std::string& message, const std::vector<std::string>& tags,
                       InternalOnlineLogger::LogLevel level, const std::string& stackTrace) {
    logger.WriteLog(message, tags, level, stackTrace);
  }
  // Copies the queue while holding its lock, so the caller can look through the result while the
  // uploader goes on working.
  static std::vector<InternalOnlineLogger::LogData> unsent(InternalOnlineLogger& logger) {
    std::lock_guard lock(logger.unsentLock_);
    return logger.Unsent;
  }
  static std::string filteredStackTrace(int linesToIgnore) {
    return InternalOnlineLogger::GetFilteredStackTrace(linesToIgnore);
  }
};

}  // namespace VyrUtils::Common::Logging

// A completed HTTP exchange; pass another status for a server that answers with an error.
inline platform::testing::ScriptedResponse answer(std::string body, long status = 200) {
  platform::testing::ScriptedResponse r;
  r.status = status;
  r.body = std::move(body);
  return r;
}

// A request that ends with an error text; status and body keep their defaults.
inline platform::testing::ScriptedResponse failure(std::string text) {
  platform::testing::ScriptedResponse r;
  r.failure = std::move(text);
  return r;
}

// Temporary folders, preferences in memory, scripted HTTP and every online-logger host on
// loopback, with secrets of the test's own.
class OnlineLoggerTest : public platform::testing::StorageTest {
 protected:
  // Host and port must equal siteHost in the settings below, as those of UPLOAD_URL must equal
  // apiHost. Otherwise a response scripted for the address would not meet the request.
  static constexpr const char* CHECK_URL = "https://127.0.0.1:8443/uploads/LOGGER";
  static constexpr const char* UPLOAD_URL = "https://127.0.0.1:8444/Logging/WriteLog";
  // The three texts are the decoded forms of the key, iv and signatureSecret settings in SetUp,
  // for tests that decrypt or sign on their own.
  static constexpr const char* KEY_TEXT = "0123456789abcdef0123456789abcdef";
  static constexpr const char* IV_TEXT = "fedcba9876543210";
  static constexpr const char* SECRET_TEXT = "a secret of sixty-three ASCII characters for signing the logs!!";

  void SetUp() override {
    StorageTest::SetUp();
    preferences = platform::testing::FakePreferencesStore::install();
    // Needs the engine, so the base SetUp has to run first.
    http = platform::testing::ScriptedHttp::install(engine());
    auto file = tempDir() / "workbook.json";
    std::ofstream(file) << R"({"onlineLogger": {
      "siteHost": "127.0.0.1:8443", "apiHost": "127.0.0.1:8444",
      "key": "MDEyMzQ1Njc4OWFiY2RlZjAxMjM0NTY3ODlhYmNkZWY=", "iv": "ZmVkY2JhOTg3NjU0MzIxMA==",
      "signatureSecret": "YSBzGAPuWROxv5Bgz5z8zPqtuTuhKKFlBJRHGIwuJ8eggqUcjDPlvuFiq4Usz9bceffyLtN2yESodC8bdeXx"}})";
    platform::config::Config::loadFrom(file);
  }

  // Compares the method exactly, as in "GET" or "POST", and keeps the order in which the requests
  // were sent.
  std::vector<platform::testing::SentRequest> sentWith(const std::string& method) const {
    std::vector<platform::testing::SentRequest> out;
    for (auto& r : http->sent())
      if (r.method == method) out.push_back(r);
    return out;
  }

  std::shared_ptr<platform::testing::FakePreferencesStore> preferences;
  std::shared_ptr<platform::testing::ScriptedHttp> http;
};
