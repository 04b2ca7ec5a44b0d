#include <signal.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/process/LineSplitter.h"
#include "platform/process/Process.h"
#include "platform/testing/EngineTest.h"

using namespace platform;
using namespace platform::process;
using namespace std::chrono_literals;

namespace {

struct Lines {
  std::mutex mutex;
  std::vector<std::string> out, err;
  std::vector<std::string> output() {
    std::lock_guard lock(mutex);
    return out;
  }
  std::vector<std::string> errors() {
    std::lock_guard lock(mutex);
    return err;
  }
};

std::shared_ptr<Process> run(const std::vector<std::string>& args, Lines& lines) {
  auto p = Process::start(PROCESS_HELPER, args);
  if (!p) return nullptr;
  p->outputLine.subscribe([&](const std::string& l) {
    std::lock_guard lock(lines.mutex);
    lines.out.push_back(l);
  });
  p->errorLine.subscribe([&](const std::string& l) {
    std::lock_guard lock(lines.mutex);
    lines.err.push_back(l);
  });
  p->beginReading();
  return p;
}

using ProcessTest = platform::testing::EngineTest;

}  // namespace

TEST(LineSplitter, BreaksAtLineFeedCarriageReturnAndTheirPairAcrossChunks) {
  struct Case {
    std::vector<std::string> chunks;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {{"a\nb\rc\r\nd"}, {"a", "b", "c", "d"}},
      {{"a\r", "\nb"}, {"a", "b"}},
      {{"\n\n"}, {"", ""}},
      {{"\r\r"}, {"", ""}},
      {{"x\n\r"}, {"x", ""}},
      {{"12", "3", "\r", "45\r"}, {"123", "45"}},
      {{""}, {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> got;
    LineSplitter splitter([&](const std::string& l) { got.push_back(l); });
    for (const auto& chunk : c.chunks) splitter.feed(chunk);
    splitter.finish();
    EXPECT_EQ(got, c.lines);
  }
}

TEST_F(ProcessTest, ArgumentsReachTheProgramAsTheyAreWithoutAShell) {
  Lines lines;
  const std::vector<std::string> args = {"two words", "\"quoted\"", "$HOME", "a;b", "*", ""};
  std::vector<std::string> command = {"args"};
  command.insert(command.end(), args.begin(), args.end());
  auto p = run(command, lines);
  ASSERT_TRUE(p);
  ASSERT_TRUE(p->waitForExit(10s));
  EXPECT_EQ(p->exitCode(), 0);
  EXPECT_EQ(lines.output(), args);
  EXPECT_TRUE(lines.errors().empty());
}

TEST_F(ProcessTest, ErrorOutputArrivesLineByLineSplitOnCarriageReturnsToo) {
  Lines lines;
  auto p = run({"progress"}, lines);
  ASSERT_TRUE(p);
  ASSERT_TRUE(p->waitForExit(10s));
  EXPECT_TRUE(p->hasExited());
  EXPECT_EQ(p->exitCode(), 3);
  EXPECT_EQ(lines.errors(), (std::vector<std::string>{"  % Total    % Received", "45 100M   45 45.0M", "",
                                                      "100 100M  100  100M", "", "last"}));
}

TEST_F(ProcessTest, StandardInputIsEmpty) {
  Lines lines;
  auto p = run({"stdin"}, lines);
  ASSERT_TRUE(p);
  ASSERT_TRUE(p->waitForExit(10s));
  EXPECT_EQ(lines.output(), std::vector<std::string>{"0"});
}

TEST_F(ProcessTest, ExitCodesAndKilling) {
  Lines lines;
  auto done = run({"exit", "6"}, lines);
  ASSERT_TRUE(done);
  ASSERT_TRUE(done->waitForExit(10s));
  EXPECT_EQ(done->exitCode(), 6);
  EXPECT_FALSE(done->kill()) << "nothing left to kill";

  auto waiting = run({"wait"}, lines);
  ASSERT_TRUE(waiting);
  EXPECT_FALSE(waiting->hasExited());
  EXPECT_FALSE(waiting->exitCode());
  EXPECT_FALSE(waiting->waitForExit(50ms));
  EXPECT_TRUE(waiting->kill());
  ASSERT_TRUE(waiting->waitForExit(10s));
  EXPECT_EQ(waiting->exitCode(), 128 + SIGKILL);
}

TEST_F(ProcessTest, DroppingTheHandleKillsAndReapsARunningChild) {
  auto p = Process::start(PROCESS_HELPER, {"wait"});
  ASSERT_TRUE(p);
  pid_t pid = p->id();
  p.reset();
  EXPECT_EQ(::kill(pid, 0), -1);
  EXPECT_EQ(errno, ESRCH) << "killed and reaped, no zombie left";
}

TEST_F(ProcessTest, AStartFailureIsReportedNotThrown) {
  std::string error;
  EXPECT_FALSE(Process::start((tempDir() / "no-such-program").string(), {}, &error));
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
  EXPECT_TRUE(console().empty());

  auto script = tempDir() / "not-executable";
  std::ofstream(script) << "#!/bin/sh\necho hi\n";
  ::chmod(script.c_str(), 0644);
  EXPECT_FALSE(Process::start(script.string(), {}));
  EXPECT_TRUE(logged(LogType::ERROR, "Permission denied"));
}
