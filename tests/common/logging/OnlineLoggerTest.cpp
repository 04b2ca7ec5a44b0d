/*
 * Shows when an OnlineLogger accepts messages and that its uploader exists once. The uploader is a
 * single shared instance living on a root scene object, and InitializeInternalLogger has to run
 * before a logger is constructed. Messages come in through the VYRLogger facade, and the tests
 * then look at the queue and at the scripted HTTP traffic.
 */
#include <gtest/gtest.h>

#include "OnlineLoggerFixture.h"
#include "src/common/logging/CommonTags.h"
#include "src/common/logging/OnlineLogger.h"
#include "src/common/logging/VYRLogger.h"

using namespace VyrUtils::Common::Logging;
using platform::LogType;

namespace {

constexpr const char* NOT_INITIALIZED =
    "InternalLogger not initialized, call OnlineLogger.InitializeInternalLogger() first";

// Counts root objects only, by exact name; an object nested under another would not be seen.
size_t hostCount(platform::Engine& engine) {
  size_t n = 0;
  for (auto* root : engine.roots()) n += root->name() == "OnlineLogger" ? 1 : 0;
  return n;
}

}  // namespace

TEST_F(OnlineLoggerTest, ALoggerBuiltBeforeTheUploaderAcceptsNothingEver) {
  OnlineLogger early;
  EXPECT_EQ(messages(LogType::ERROR), std::vector<std::string>{NOT_INITIALIZED});
  EXPECT_FALSE(early.CanHandle({CommonTags::FILE_TAG}, false));
  OnlineLogger::InitializeInternalLogger();
  // Still false after the initialization: what counts is whether the uploader existed when the
  // logger was constructed.
  EXPECT_FALSE(early.CanHandle({CommonTags::FILE_TAG}, false));
  early.Log(Tags{CommonTags::FILE_TAG}, "ignored");
  EXPECT_EQ(messages(LogType::ERROR).size(), 1u) << "the operations check silently";
}

TEST_F(OnlineLoggerTest, ALoggerBuiltAfterwardsTakesSaveFileMessagesAndPassesNothingOn) {
  http->respond(CHECK_URL, answer("1"));
  OnlineLogger::InitializeInternalLogger();
  auto logger = std::make_shared<OnlineLogger>();
  EXPECT_TRUE(messages(LogType::ERROR).empty());
  // One matching tag among several is enough.
  EXPECT_TRUE(logger->CanHandle({"OTHER", CommonTags::FILE_TAG}, false));
  EXPECT_FALSE(logger->CanHandle({"ERROR"}, true));
  EXPECT_FALSE(logger->CanHandle({}, false));

  VYRLogger::RegisterLogger(logger);
  VYRLogger::LogError("Save failed", CommonTags::FILE_TAG);
  VYRLogger::Log("Saved", CommonTags::FILE_TAG);
  // Gives an upload time to start, so that the empty queue and the missing POST mean more than
  // "not yet".
  advance(3);
  EXPECT_TRUE(InternalOnlineLoggerAccess::unsent(*InternalOnlineLogger::Instance()).empty());
  EXPECT_TRUE(sentWith("POST").empty());
}

TEST_F(OnlineLoggerTest, ASecondInitializationWarnsAndBuildsNoSecondHost) {
  // Asking too early gives null and an error message; it does not build the uploader.
  EXPECT_EQ(InternalOnlineLogger::Instance(), nullptr);
  EXPECT_TRUE(logged(LogType::ERROR, "Call Init first!"));

  OnlineLogger::InitializeInternalLogger();
  auto* first = InternalOnlineLogger::Instance();
  OnlineLogger::InitializeInternalLogger();
  EXPECT_EQ(messages(LogType::WARNING), std::vector<std::string>{"Internal logger already initialized"});
  EXPECT_EQ(InternalOnlineLogger::Instance(), first);
  EXPECT_EQ(hostCount(engine()), 1u);
  // Init on its own does not build another one either.
  InternalOnlineLogger::Init();
  EXPECT_EQ(hostCount(engine()), 1u);
  step();
  // Three initialization calls have been made by now, yet there is one host and one GET.
  EXPECT_EQ(sentWith("GET").size(), 1u);
}
