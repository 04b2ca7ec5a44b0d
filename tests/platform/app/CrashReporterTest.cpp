/*
 * Checks that crash report metadata can be set, read back and listed, and that each write is also
 * logged. A key that was never set reads as nullopt, and an empty key is refused.
 */
#include <gtest/gtest.h>

#include "platform/app/CrashReporter.h"
#include "platform/testing/EngineTest.h"

using platform::LogType;
using platform::app::CrashReporter;

namespace {
using CrashReporterTest = platform::testing::EngineTest;
}

TEST_F(CrashReporterTest, MetadataIsKeptInKeyOrderAndLogged) {
  auto& r = CrashReporter::current();
  EXPECT_EQ(r.metadata("LOADED_SCENE"), std::nullopt);
  r.setMetadata("LOADED_SCENE", "VideoPlayer");
  r.setMetadata("UUID", "1234");
  // Writing a key again replaces its value without adding a second entry, yet both writes stay in
  // the log.
  r.setMetadata("LOADED_SCENE", "Interface");
  EXPECT_EQ(r.metadata("LOADED_SCENE"), "Interface");
  using Entry = std::pair<std::string, std::string>;
  EXPECT_EQ(r.allMetadata(), (std::vector<Entry>{{"LOADED_SCENE", "Interface"}, {"UUID", "1234"}}));
  EXPECT_TRUE(logged(LogType::LOG, "Crash report metadata: LOADED_SCENE = VideoPlayer"));
  EXPECT_TRUE(logged(LogType::LOG, "Crash report metadata: LOADED_SCENE = Interface"));
  EXPECT_THROW(r.setMetadata("", "x"), std::invalid_argument);
}
