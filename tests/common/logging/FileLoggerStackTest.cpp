/*
 * Logs from a listener called through an event inside a lambda, with the real stack provider in
 * place, then reads the log file back. Template arguments and lambda names bring brackets into the
 * stack lines, and a name cut short would leave one of them unpaired.
 */
#include <gmock/gmock.h>

#include <sstream>
#include <string>

#include "LoggingFixture.h"
#include "platform/core/Event.h"
#include "src/common/logging/VYRLogger.h"

using namespace VyrUtils::Common::Logging;

namespace filelog_probe {
struct Listener {
  // The noipa attribute keeps the compiler from inlining or cloning the function, so it remains a
  // stack frame of its own.
  void __attribute__((noipa)) onRaised(int n) { VYRLogger::Log("raised " + std::to_string(n)); }
};

// Inline, so the lambda's symbol is exported and the stack can name it.
inline void __attribute__((noipa)) logThroughALambda(int n) {
  auto inner = [](int value, float) __attribute__((noipa)) {
    platform::Event<int> raised;
    Listener listener;
    raised.subscribe(&listener, &Listener::onRaised);
    raised.raise(value);
  };
  inner(n, 0.5f);
}
}  // namespace filelog_probe

TEST_F(LoggingTest, StackLinesInTheLogFileHaveWholeNamesWithPairedBrackets) {
  platform::StackTrace::setProvider({});  // the real stack
  VYRLogger::Init();
  filelog_probe::logThroughALambda(7);
  const std::string log = generalLog();
  ASSERT_THAT(log, ::testing::HasSubstr("raised 7\n"));
  EXPECT_THAT(log, ::testing::HasSubstr("\nat filelog_probe.logThroughALambda.{lambda#1}.operator()\n"));
  std::istringstream lines(log);
  int stackLines = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("at ", 0) != 0) continue;
    ++stackLines;
    // Holds the brackets still open. A closing one must match the last: "{(})" fails at "}"
    // because "(" is on top.
    std::string open;
    bool paired = true;
    for (char ch : line) {
      if (ch == '(' || ch == '[' || ch == '{') open.push_back(ch);
      if (ch == ')' || ch == ']' || ch == '}') {
        const char opener = ch == ')' ? '(' : ch == ']' ? '[' : '{';
        paired = paired && !open.empty() && open.back() == opener;
        if (!open.empty()) open.pop_back();
      }
    }
    EXPECT_TRUE(paired && open.empty()) << line;
  }
  // Without this, a log with no stack lines would pass the loop above unchecked.
  EXPECT_GT(stackLines, 2);
}
