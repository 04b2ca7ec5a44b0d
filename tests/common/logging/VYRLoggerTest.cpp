/*
 * Follows messages through the VYRLogger facade to the console, the log file and a recording
 * logger. Init registers the console logger and then the file logger, and RegisterLogger appends
 * to that list, which is also the order of delivery. Lines written straight to the platform
 * console are captured and sent to the other loggers, with a guard flag against echoes. The times
 * expected in the file come from the fixture's fixed clock.
 */
#include <gmock/gmock.h>

#include "LoggingFixture.h"
#include "platform/core/Exception.h"
#include "src/common/logging/CommonTags.h"
#include "src/common/logging/MainThreadTracker.h"
#include "src/common/logging/VYRLogger.h"

using namespace VyrUtils::Common::Logging;
using platform::LogType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using Facade = LoggingTest;

namespace {
// Exposes the console form.
struct FormProbe : DefaultLogger {
  std::string form(const Tags& tags, const LogMessage& m) { return WriteTag(tags, m); }
};

// Records what reaches it, to show the order of the fan-out.
struct Recording : UnfilteredLogger {
  using AbstractLogger::Log;
  using AbstractLogger::LogError;
  using AbstractLogger::LogException;
  using AbstractLogger::LogWarning;
  // Not owned: the vector belongs to the test body and has to be alive whenever a message reaches
  // this logger.
  std::vector<std::string>* seen;
  explicit Recording(std::vector<std::string>* s) : seen(s) {}
  // Joins level letter, bracketed tags and text with nothing between them, as in
  // "W[SAVE_FILE]careful". The letter tells which method was called.
  void note(const std::string& level, const Tags& t, const LogMessage& m) {
    std::string tags;
    for (auto& x : t) tags += "[" + x + "]";
    seen->push_back(level + tags + m.text());
  }
  // These overrides would hide the base overloads of the same names; the using lines above keep
  // those callable.
  void LogError(const Tags& t, const LogMessage& m) override { note("E", t, m); }
  void LogError(const Tags& t, const LogMessage& m, const platform::Object*) override { note("E", t, m); }
  // Reads e without a check, so a null exception must not be logged through this recorder.
  void LogException(const Tags& t, const std::exception* e) override { note("X", t, e->what()); }
  void LogException(const Tags& t, const std::exception* e, const platform::Object*) override {
    note("X", t, e->what());
  }
  void LogWarning(const Tags& t, const LogMessage& m) override { note("W", t, m); }
  void LogWarning(const Tags& t, const LogMessage& m, const platform::Object*) override { note("W", t, m); }
  void Log(const Tags& t, const LogMessage& m) override { note("L", t, m); }
  void Log(const Tags& t, const LogMessage& m, const platform::Object*) override { note("L", t, m); }
};
}  // namespace

TEST_F(Facade, ConsoleFormOfALine) {
  struct Case {
    Tags tags;
    LogMessage message;
    std::string expected;
  };
  // Tags are bracketed one after another, followed by a single space; with no tags there is
  // neither bracket nor space. A list holding one empty tag is not an empty list, hence "[] 42". A
  // null message is written as "null".
  const std::vector<Case> cases = {
      {{}, "Saved", "Saved"},
      {{"SAVE_FILE"}, "Saved", "[SAVE_FILE] Saved"},
      {{"A", "b"}, "Saved", "[A][b] Saved"},
      {{}, nullptr, "null"},
      {{CommonTags::FILE_TAG}, nullptr, "[SAVE_FILE] null"},
      {{""}, 42, "[] 42"},
      {{}, 0.5, "0.5"},
  };
  FormProbe probe;
  for (const auto& c : cases) EXPECT_EQ(probe.form(c.tags, c.message), c.expected);
}

TEST_F(Facade, FansOutToTheConsoleThenTheFileThenLaterLoggers) {
  std::vector<std::string> seen;
  VYRLogger::Init();
  VYRLogger::RegisterLogger(std::make_shared<Recording>(&seen));
  // Drops anything printed during the setup, so the exact match below sees the one warning.
  clearConsole();
  VYRLogger::LogWarning("careful", "SAVE_FILE");
  EXPECT_THAT(messages(LogType::WARNING), ElementsAre("[SAVE_FILE] careful"));
  EXPECT_THAT(generalLog(), HasSubstr("[00-44-09][WARNING][SAVE_FILE] careful\n"));
  EXPECT_THAT(seen, ElementsAre("W[SAVE_FILE]careful"));
  auto loggers = VYRLogger::Instance().Loggers();
  // Stops the test before the indexing below if the list is shorter than expected.
  ASSERT_EQ(loggers.size(), 3u);
  EXPECT_TRUE(std::dynamic_pointer_cast<DefaultLogger>(loggers[0]));
  EXPECT_TRUE(std::dynamic_pointer_cast<FileLogger>(loggers[1]));
}

TEST_F(Facade, ADirectConsoleWarningReachesTheFileOnceAndIsNotEchoed) {
  VYRLogger::Init();
  clearConsole();
  platform::Console::warning("from the engine");
  // The engine's own line is the one message. A second would mean that the capture had passed it
  // back to the console logger.
  EXPECT_EQ(messages(LogType::WARNING).size(), 1u) << "the console logger does not print it again";
  std::string log = generalLog();
  EXPECT_THAT(log, HasSubstr("[00-44-09][WARNING] from the engine\n"));
  // The first and last positions agree only when the text occurs once. Both would also agree if it
  // were absent, which the check above rules out.
  EXPECT_EQ(log.find("from the engine"), log.rfind("from the engine"));
}

// Captured exceptions and asserts arrive through LogError, shown by the letter E, and only the tag
// tells them apart. A plain log line arrives without a tag.
TEST_F(Facade, CapturedConsoleLevelsBecomeTags) {
  std::vector<std::string> seen;
  VYRLogger::Init();
  VYRLogger::RegisterLogger(std::make_shared<Recording>(&seen));
  platform::Console::exception(std::runtime_error("bad"));
  platform::Console::logAssert("assumed");
  platform::Console::error("failed");
  platform::Console::log("plain");
  EXPECT_THAT(seen, ElementsAre("E[EXCEPTION]runtime_error: bad", "E[ASSERT]assumed", "E[ERROR]failed", "Lplain"));
  std::string log = generalLog();
  EXPECT_THAT(log, HasSubstr("[00-44-09][ERROR][EXCEPTION] runtime_error: bad\n"));
  EXPECT_THAT(log, HasSubstr("[00-44-09][ERROR][ASSERT] assumed\n"));
  // The captured error carries the tag ERROR, yet the file shows the word once, not as level and
  // tag both.
  EXPECT_THAT(log, HasSubstr("[00-44-09][ERROR] failed\n"));
  // An untagged log line has no level mark and no space after the time.
  EXPECT_THAT(log, HasSubstr("[00-44-09]plain\n"));
}

TEST_F(Facade, ExceptionsThroughTheFacadeKeepTheirTagsAndReachTheConsoleAtTheirLevel) {
  VYRLogger::Init();
  clearConsole();
  platform::Exception e("no space");
  VYRLogger::LogException(e, "SAVE_FILE");
  // LogException writes the tags into the exception itself, so the caller's object is changed.
  EXPECT_EQ(e.data().at("Tags"), "SAVE_FILE");
  // The console line leaves the tags out, while the file line below has them.
  EXPECT_THAT(messages(LogType::EXCEPTION), ElementsAre("Exception: no space"));
  EXPECT_THAT(generalLog(), HasSubstr("[00-44-09][EXCEPTION][SAVE_FILE] Exception: no space\n"));
}

TEST_F(Facade, InitTwiceMakesOneFacadeAndRegistrationMisuseIsReported) {
  VYRLogger::Init();
  VYRLogger::Init();
  // Two loggers, console and file; a second Init that registered them again would give four.
  EXPECT_EQ(VYRLogger::Instance().Loggers().size(), 2u);
  EXPECT_EQ(logFiles().size(), 1u);

  std::vector<std::string> seen;
  auto logger = std::make_shared<Recording>(&seen);
  VYRLogger::RegisterLogger(logger);
  VYRLogger::RegisterLogger(logger);
  VYRLogger::RegisterLogger(nullptr);
  // Two from Init plus the recorder. The repeated and the null registration each report an error
  // and leave the list as it was.
  EXPECT_EQ(VYRLogger::Instance().Loggers().size(), 3u);
  EXPECT_TRUE(logged(LogType::ERROR, "Logger already registered"));
  EXPECT_TRUE(logged(LogType::ERROR, "Cannot register a missing logger"));

  VYRLogger::RemoveLogger(logger);
  VYRLogger::RemoveLogger(logger);
  EXPECT_TRUE(logged(LogType::WARNING, "Logger not registered"));
  // Null is treated differently here: registering it logs an error, removing it throws.
  EXPECT_THROW(VYRLogger::RemoveLogger(nullptr), std::invalid_argument);
  VYRLogger::RemoveLogger<DefaultLogger>();
  // The count covers the whole test: one warning from the second removal of the recorder and two
  // from removing the console logger.
  EXPECT_EQ(messages(LogType::WARNING).size(), 3u) << "Removing default logger, twice, and Logger not registered";
  // Three loggers less the recorder and the console logger leave the file logger.
  EXPECT_EQ(VYRLogger::Instance().Loggers().size(), 1u);
}

TEST_F(Facade, FilteredLoggersAcceptOnlyExactTags) {
  // Empty overrides make the class concrete; the test is only about CanHandle.
  struct Filtered : FilteredLogger {
    using FilteredLogger::FilteredLogger;
    void LogError(const Tags&, const LogMessage&) override {}
    void LogError(const Tags&, const LogMessage&, const platform::Object*) override {}
    void LogException(const Tags&, const std::exception*) override {}
    void LogException(const Tags&, const std::exception*, const platform::Object*) override {}
    void LogWarning(const Tags&, const LogMessage&) override {}
    void LogWarning(const Tags&, const LogMessage&, const platform::Object*) override {}
    void Log(const Tags&, const LogMessage&) override {}
    void Log(const Tags&, const LogMessage&, const platform::Object*) override {}
  };
  Filtered f(Tags{"SAVE_FILE"});
  EXPECT_TRUE(f.CanHandle({"X", "SAVE_FILE"}, false));
  EXPECT_TRUE(f.CanHandle({"SAVE_FILE"}, true));
  // The comparison is case-sensitive.
  EXPECT_FALSE(f.CanHandle({"save_file"}, false));
  EXPECT_FALSE(f.CanHandle({}, false));
  // Must stay ahead of the two loggers below, so that the count of two errors can be put down to
  // them.
  EXPECT_TRUE(messages(LogType::ERROR).empty());
  // Both ways of giving no tags, an absent list and an empty one, are reported and lead to a
  // logger that refuses messages.
  Filtered none(std::nullopt);
  Filtered empty(Tags{});
  EXPECT_FALSE(none.CanHandle({"SAVE_FILE"}, false));
  EXPECT_EQ(messages(LogType::ERROR).size(), 2u);
  EXPECT_TRUE(logged(LogType::ERROR, "You created a FilteredLogger that can handle no tags!"));
}

TEST_F(Facade, TheCaptureFlagIsRestoredWhenAWriteUnderItThrows) {
  try {
    // Unwinding destroys the guard before the handler is entered, so the flag is already back when
    // the handler ends.
    CaptureGuard::Scope guard;
    EXPECT_TRUE(CaptureGuard::IgnoreCapture());
    throw std::runtime_error("write failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(CaptureGuard::IgnoreCapture());
  {
    // A write inside a write leaves the outer one's flag set.
    CaptureGuard::Scope outer;
    { CaptureGuard::Scope inner; }
    // The inner guard puts back the value it found, which was true, instead of clearing the flag.
    EXPECT_TRUE(CaptureGuard::IgnoreCapture());
  }
  EXPECT_FALSE(CaptureGuard::IgnoreCapture());
}

TEST_F(Facade, MainThreadTrackerRecordsTheFirstThread) {
  // Relies on no tracker having recorded a thread yet; the answer is then true for want of better
  // knowledge, with a warning.
  EXPECT_TRUE(MainThreadTracker::IsMainThread());
  EXPECT_TRUE(logged(LogType::WARNING, "Defaulting to true!"));
  object("a").addComponent<MainThreadTracker>();
  EXPECT_EQ(MainThreadTracker::MainThread(), std::this_thread::get_id());
  // A second tracker is tolerated and leaves only a log line.
  object("b").addComponent<MainThreadTracker>();
  EXPECT_TRUE(
      logged(LogType::LOG, "MainThreadTracker added more than once! This is not a problem, but it is not needed!"));
  // Starts as true, so the final check passes only if the worker really stored false. The join
  // makes that write visible before it is read.
  bool onWorker = true;
  std::thread t([&] { onWorker = MainThreadTracker::IsMainThread(); });
  t.join();
  EXPECT_FALSE(onWorker);
}
