/*
 * Checks the console's log entries and callbacks, the stack text they carry, the reset of static
 * state and the posting of work to the main thread. The base fixture collects what is written, and
 * the tests read it back through console() and messages(). Callbacks run inside the write, on the
 * writing thread, whereas posted work waits for the next engine step.
 */
#include <gmock/gmock.h>

#include <thread>

#include "platform/core/Console.h"
#include "platform/core/Exception.h"
#include "platform/core/MainThread.h"
#include "platform/core/StackTrace.h"
#include "platform/core/Statics.h"
#include "platform/testing/EngineTest.h"

using namespace platform;
using ConsoleRules = platform::testing::EngineTest;

TEST_F(ConsoleRules, EveryLevelReachesTheCallbackWithItsContext) {
  auto& ctx = object("ctx");
  Console::log("l", &ctx);
  Console::warning("w");
  Console::error("e");
  Console::logAssert("a");
  Console::exception(std::invalid_argument("x"));
  ASSERT_EQ(console().size(), 5u);
  EXPECT_EQ(console()[0].context.get(), &ctx);
  std::vector<LogType> types;
  for (auto& e : console()) types.push_back(e.type);
  EXPECT_THAT(types, ::testing::ElementsAre(LogType::LOG, LogType::WARNING, LogType::ERROR, LogType::ASSERT,
                                            LogType::EXCEPTION));
  // An exception is logged as its type name without the namespace, then its text.
  EXPECT_EQ(console()[4].message, "invalid_argument: x");
}

TEST_F(ConsoleRules, TheCallbackRunsSynchronouslyOnTheWritingThread) {
  std::thread::id seenOn;
  bool insideWrite = false;
  bool writing = false;
  auto id = Console::addCallback([&](const ConsoleEntry& e) {
    if (e.message != "from worker") return;
    seenOn = std::this_thread::get_id();
    // True only if the callback runs before Console::log returns, because the worker clears the
    // flag right after that call.
    insideWrite = writing;
  });
  std::thread::id worker;
  std::thread t([&] {
    worker = std::this_thread::get_id();
    writing = true;
    Console::log("from worker");
    writing = false;
  });
  // The join also makes the worker's plain variables visible here, so they need no lock or atomic.
  t.join();
  Console::removeCallback(id);
  EXPECT_EQ(seenOn, worker);
  EXPECT_TRUE(insideWrite);
  EXPECT_NE(worker, MainThread::id());
}

TEST_F(ConsoleRules, CallbacksMayWriteAgainAndAThrowingCallbackIsSwallowed) {
  auto again = Console::addCallback([](const ConsoleEntry& e) {
    // The nested write calls this callback again, but "second" does not match and the recursion
    // ends there.
    if (e.message == "first") Console::log("second");
  });
  auto thrower = Console::addCallback([](const ConsoleEntry&) { throw std::runtime_error("callback failed"); });
  EXPECT_NO_THROW(Console::log("first"));
  Console::removeCallback(again);
  Console::removeCallback(thrower);
  std::vector<std::string> logs = messages(LogType::LOG);
  EXPECT_THAT(logs, ::testing::ElementsAre("first", "second"));
}

TEST_F(ConsoleRules, ExceptionsCarryTheStackTextOfWhereTheyWereMade) {
  StackTrace::setProvider([](int) { return std::string("at Made.Here\n"); });
  Exception e("broken");
  e.data()["key"] = "value";
  // Swapping the provider between making and logging the exception shows which moment the text
  // comes from: the exception keeps its own, and the plain log line takes the current one.
  StackTrace::setProvider([](int) { return std::string("at Logged.Here\n"); });
  Console::exception(e);
  Console::log("plain");
  ASSERT_EQ(console().size(), 2u);
  EXPECT_EQ(console()[0].stackTrace, "at Made.Here\n");
  EXPECT_EQ(console()[0].message, "Exception: broken");
  EXPECT_EQ(console()[1].stackTrace, "at Logged.Here\n");
}

namespace stacktest {
struct Probe {
  // Inlined into its caller, the function would have no stack frame of its own to find.
  static std::string __attribute__((noinline)) capture() { return StackTrace::current(); }
};
}  // namespace stacktest

TEST_F(ConsoleRules, StackTextNamesFramesWithDots) {
  std::string text = stacktest::Probe::capture();
  EXPECT_THAT(text, ::testing::HasSubstr("at stacktest.Probe.capture\n"));
  EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr("::")));
  // The parameter list and what follows it are cut, and "::" becomes a dot. In the second case the
  // parameters contain brackets of their own, so cutting at the last "(" would leave part of them,
  // while the template argument of the function itself stays.
  EXPECT_EQ(StackTrace::formatFrame("VyrUtils::Common::Logging::VYRLogger::Log(std::string const&) const"),
            "VyrUtils.Common.Logging.VYRLogger.Log");
  EXPECT_EQ(StackTrace::formatFrame("ns::f<int>(std::function<void (int)>)"), "ns.f<int>");
}

namespace {
int counterForReset = 0;
// Registers the lambda at program start; Statics::resetAll() then runs it with the other resets.
StaticReset resetCounter{[] { counterForReset = 0; }};
}  // namespace

TEST_F(ConsoleRules, StaticsAreResetBetweenTests) {
  counterForReset = 7;
  Statics::resetAll();
  EXPECT_EQ(counterForReset, 0);
}

TEST_F(ConsoleRules, WorkPostedFromAnotherThreadRunsOnTheMainThreadNextFrame) {
  std::thread::id ranOn;
  std::thread t([&] { MainThread::post([&] { ranOn = std::this_thread::get_id(); }); });
  t.join();
  // A default id stands for no thread, so the work has not run yet although the poster has
  // finished.
  EXPECT_EQ(ranOn, std::thread::id{});
  step();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_TRUE(MainThread::isMainThread());
}
