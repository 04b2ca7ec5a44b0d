/*
 * Tests a wrapper that downloads by running curl as a child process. Lines from the child's
 * standard error arrive on a reading thread and turn into progress and time-left events, while the
 * exit code becomes the final state in a stepped frame, through a monitor object in the scene.
 * Most tests replace curl with a small shell script, and the last fixture runs the real program
 * against a loopback server. The program and the allowed protocols come from the configuration, so
 * each test loads its settings before the download starts.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/config/Config.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/storage/StorageTest.h"
#include "src/data/CurlHelper.h"
#include "tests/platform/net/LoopbackServer.h"

namespace fs = std::filesystem;
using data::CurlHelper;
using data::CurlState;
using platform::LogType;
using platform::process::Process;
using namespace std::chrono_literals;

namespace {

// Samples of curl's progress meter. Split at spaces, the first word is the percentage and the
// eleventh is the time left: 45 and 0:00:11 in METER_45.
const std::string HEADER_1 = "  % Total    % Received % Xferd  Average Speed   Time    Time     Time  Current";
const std::string HEADER_2 = "                                 Dload  Upload   Total   Spent    Left  Speed";
const std::string METER_0 = "  0     0    0     0    0     0      0      0 --:--:-- --:--:-- --:--:--     0";
const std::string METER_45 = " 45  1000k   45  450k    0     0   225k      0  0:00:04  0:00:02  0:00:11  225k";

// What the helper raised, from the reading thread.
struct Recorder {
  // Guards both vectors, which are filled on the reading thread while the test thread looks at
  // them.
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<int> progress;
  std::vector<std::string> etas;

  void attach(CurlHelper& helper) {
    helper.Progress.subscribe([this](CurlHelper&, int percent) {
      std::lock_guard lock(mutex);
      progress.push_back(percent);
      changed.notify_all();
    });
    helper.ETAChanged.subscribe([this](CurlHelper&, const std::string& eta) {
      std::lock_guard lock(mutex);
      etas.push_back(eta);
      changed.notify_all();
    });
  }
  // The child runs on its own; this waits for its lines, bounded.
  bool waitFor(const std::function<bool()>& done) {
    // The predicate runs with the mutex held, so it can read the vectors directly and must not
    // lock the mutex itself.
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, 10s, done);
  }
};

class CurlHelperTest : public platform::testing::StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    // Loopback addresses never go through a proxy of the machine.
    ::setenv("no_proxy", "*", 1);
    ::setenv("NO_PROXY", "*", 1);
  }

  // The values are pasted into the JSON as they are, so they must not contain quotes or
  // backslashes. The default allows plain http, which the loopback tests rely on.
  void useSettings(const std::string& program, const std::string& protocols = "http") {
    auto file = tempDir() / "workbook.json";
    std::ofstream(file) << "{\"curlHelper\": {\"program\": \"" << program << "\", \"protocols\": \"" << protocols
                        << "\"}}";
    platform::config::Config::loadFrom(file);
  }

  // A stand-in for curl: records its arguments one a line, knows its -o file as $out, then runs
  // `body`. What it should print on standard error goes in "meter", written as it stands.
  void fakeCurl(const std::string& body, const std::string& meter = "") {
    // The meter goes through a file, so its text needs no shell quoting and its carriage returns
    // survive.
    std::ofstream(tempDir() / "meter", std::ios::binary) << meter;
    const fs::path script = tempDir() / "fake-curl";
    // The loop remembers the previous argument, so the one after -o ends up in $out. Arguments and
    // meter are written before the body runs, so even a body that never ends leaves them on disk.
    std::ofstream(script) << "#!/bin/sh\n"
                          << "out=\nprev=\n"
                          << "for a in \"$@\"; do if [ \"x$prev\" = x-o ]; then out=$a; fi; prev=$a; done\n"
                          << "printf '%s\\n' \"$@\" > '" << (tempDir() / "args").string() << "'\n"
                          << "cat '" << (tempDir() / "meter").string() << "' >&2\n"
                          << body << "\n";
    ::chmod(script.c_str(), 0755);
    useSettings(script.string());
  }

  // Gives an empty list if the script never ran. An argument containing a line break would appear
  // as two.
  std::vector<std::string> recordedArguments() {
    std::ifstream in(tempDir() / "args");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // Lets the program end and the monitor see it.
  void finish(CurlHelper& helper) {
    // A failed ASSERT leaves this helper method but not the test that called it.
    ASSERT_TRUE(helper.CurlProcess);
    // The exit must come before the step, or the monitor could look too early and the state would
    // stay WORKING.
    ASSERT_TRUE(helper.CurlProcess->waitForExit(10s));
    step();
  }

  static std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // The downloads folder is not created here, so a download has to make it.
  fs::path target() { return tempDir() / "downloads" / "movie.mp4"; }
};

TEST_F(CurlHelperTest, ProgressLinesGiveThePercentageAndTheTimeLeft) {
  struct Case {
    std::string line;
    std::vector<int> progress;
    std::vector<std::string> etas;
  };
  // Both values are judged separately. A percentage of 0 is not raised, "7x" is no number yet its
  // line still gives a time, and a time needs to be the eleventh word: with one word fewer,
  // 0:00:11 is ignored. 10:00:00 is accepted, 100:00:00 is not.
  const std::vector<Case> cases = {
      {METER_45, {45}, {"0:00:11"}},
      {HEADER_1, {}, {}},
      {HEADER_2, {}, {}},
      {METER_0, {}, {}},
      {"  0  1000k    0     0    0     0      0      0 --:--:--  0:00:01  0:00:11     0", {}, {"0:00:11"}},
      {"100  1000k  100 1000k    0     0   500k      0  0:00:02  0:00:02 --:--:--  500k", {100}, {}},
      {"12 1 2 3 4 5 6 7 8 9 10:00:00", {12}, {"10:00:00"}},
      {"12 1 2 3 4 5 6 7 8 9 100:00:00", {12}, {}},
      {"12 1 2 3 4 5 6 7 8 0:00:11", {12}, {}},
      {"7x 1 2 3 4 5 6 7 8 9 0:00:11", {}, {"0:00:11"}},
      {"curl: (22) The requested URL returned error: 404", {}, {}},
      {"", {}, {}},
      {"   \t ", {}, {}},
  };
  // Lines count just while their process is alive, so a real one has to be running during the
  // table.
  auto running = Process::start("/bin/sh", {"-c", "exec sleep 30"});
  ASSERT_TRUE(running);
  CurlHelper helper;
  Recorder recorder;
  recorder.attach(helper);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    recorder.progress.clear();
    recorder.etas.clear();
    // Called directly on the test thread, so the recorder can be read without its lock.
    helper.CurlProcessOnErrorDataReceived(running.get(), c.line);
    EXPECT_EQ(recorder.progress, c.progress);
    EXPECT_EQ(recorder.etas, c.etas);
  }

  recorder.progress.clear();
  helper.CurlProcessOnErrorDataReceived(nullptr, METER_45);
  auto ended = Process::start("/bin/sh", {"-c", "exit 0"});
  ASSERT_TRUE(ended && ended->waitForExit(10s));
  helper.CurlProcessOnErrorDataReceived(ended.get(), METER_45);
  EXPECT_TRUE(recorder.progress.empty()) << "lines of a process that is gone count for nothing";
  EXPECT_TRUE(console().empty());

  helper.Progress.subscribe([](CurlHelper&, int) { throw std::runtime_error("handler broke"); });
  // The line is passed with extra spaces, but the message holds it trimmed; substr(1) removes the
  // space METER_45 itself starts with. The handler's exception must end in the log and not escape
  // into the reading thread.
  helper.CurlProcessOnErrorDataReceived(running.get(), " " + METER_45 + " ");
  ASSERT_EQ(messages(LogType::ERROR).size(), 1u);
  EXPECT_EQ(messages(LogType::ERROR)[0].rfind("[UPDATE]Error parsing curl progress: " + METER_45.substr(1) + "\n", 0),
            0u);
  EXPECT_NE(messages(LogType::ERROR)[0].find("handler broke"), std::string::npos);
}

TEST_F(CurlHelperTest, ExitCodesGiveTheFinalState) {
  // In curl's numbering 6 is a host that could not be resolved, 22 an HTTP error under -f and 7 a
  // failed connection. Of these, 6 alone becomes NETWORK_ERROR.
  const std::vector<std::pair<int, CurlState>> cases = {{0, CurlState::COMPLETED},
                                                        {6, CurlState::NETWORK_ERROR},
                                                        {22, CurlState::CURL_ERROR},
                                                        {7, CurlState::CURL_ERROR}};
  for (auto [code, state] : cases) {
    SCOPED_TRACE(code);
    fakeCurl("exit " + std::to_string(code));
    CurlHelper helper;
    std::vector<CurlState> seen;
    helper.StateChanged.subscribe([&](CurlHelper& h) { seen.push_back(h.State()); });
    helper.Download("http://127.0.0.1:1/movie.mp4", target(), false);
    EXPECT_NE(platform::SceneObject::find("CURL_MONITOR"), nullptr);
    finish(helper);
    EXPECT_EQ(helper.State(), state);
    // The exact list also proves that no state is raised twice.
    EXPECT_EQ(seen, (std::vector<CurlState>{CurlState::WORKING, state}));
    EXPECT_EQ(helper.IsNormalState(), state == CurlState::COMPLETED);
    // One more frame is stepped before the monitor's object is expected to be gone.
    step();
    EXPECT_EQ(platform::SceneObject::find("CURL_MONITOR"), nullptr) << "the monitor's object goes when it ends";
    EXPECT_TRUE(console().empty());
  }
}

TEST_F(CurlHelperTest, TheProgramGetsAFixedArgumentVectorWithTheAddressLast) {
  fakeCurl("exit 0");
  CurlHelper helper;
  // File name and address both look like options or hold spaces. They must reach the program as
  // single arguments, which shows that no shell splits them, and --url makes curl take the next
  // argument as an address even if it begins with a dash.
  const fs::path file = tempDir() / "with space" / "-o evil";
  const std::string url = "-K/etc/passwd --output /tmp/x";
  // The last argument turns on logging of the command line; the tests that pass false find no such
  // line in the console.
  helper.Download(url, file, true);
  finish(helper);
  const std::vector<std::string> expected = {"-q", "--proto", "=http", "--proto-redir", "=http", "--globoff",
                                             "-L", "--retry", "3",     "--retry-delay", "0",     "-f",
                                             "-C", "-",       "-o",    file.string(),   "--url", url};
  EXPECT_EQ(recordedArguments(), expected);
  EXPECT_EQ(CurlHelper::Arguments(url, file.string()), expected);
  EXPECT_EQ(helper.CurrentLocalFile, file.string());
  std::string line = "[UPDATE]Running curl with arguments: " + CurlHelper::CurlBin;
  for (const auto& a : expected) line += " " + a;
  EXPECT_EQ(messages(LogType::LOG), std::vector<std::string>{line});
  EXPECT_TRUE(fs::is_directory(file.parent_path())) << "the target's folder is made";
}

TEST_F(CurlHelperTest, TheMeterOfTheRunningProgramIsReadAndCancelRemovesThePartialFile) {
  // The partial file is written before the meter, so it exists once progress is seen. The meter
  // line ends in a carriage return alone and must be delivered without waiting for a line feed.
  // With exec the sleep takes over the shell's process, so the kill reaches it.
  fakeCurl("printf partial > \"$out\"\nprintf '%s\\r' '" + METER_45 + "' >&2\nexec sleep 30",
           HEADER_1 + "\n" + HEADER_2 + "\n" + METER_0 + "\r");
  CurlHelper helper;
  Recorder recorder;
  recorder.attach(helper);
  helper.Download("http://127.0.0.1:1/movie.mp4", target(), false);
  // Percentage and time are raised as two events, so seeing one does not mean the other has
  // arrived.
  ASSERT_TRUE(recorder.waitFor([&] { return !recorder.progress.empty() && !recorder.etas.empty(); }));
  {
    std::lock_guard lock(recorder.mutex);
    EXPECT_EQ(recorder.progress, std::vector<int>{45});
    EXPECT_EQ(recorder.etas, std::vector<std::string>{"0:00:11"});
  }
  ASSERT_EQ(slurp(target()), "partial");

  helper.Cancel();
  EXPECT_FALSE(fs::exists(target())) << "the killed program is waited for, then its file goes";
  EXPECT_EQ(messages(LogType::LOG),
            (std::vector<std::string>{"[UPDATE]Killing curl process",
                                      "[UPDATE]Cleaning up file after canceling download: " + target().string()}));
  EXPECT_EQ(helper.State(), CurlState::WORKING) << "Cancel leaves the state to the monitor";
  step();
  // The killed child has an exit code that is neither 0 nor 6, so the monitor settles on
  // CURL_ERROR.
  EXPECT_EQ(helper.State(), CurlState::CURL_ERROR);

  clearConsole();
  std::ofstream(target()) << "kept";
  CurlHelper idle;
  // A file name without a process: Cancel must not delete a file this helper did not download.
  idle.CurrentLocalFile = target().string();
  idle.Cancel();
  EXPECT_EQ(messages(LogType::LOG),
            std::vector<std::string>{"[UPDATE]Curl process is null or has already exited, no need to clean up file: " +
                                     target().string()});
  EXPECT_EQ(slurp(target()), "kept");
}

TEST_F(CurlHelperTest, QuittingKillsTheDownloadAndEachHelperListensOnce) {
  fakeCurl("exec sleep 30");
  // Other listeners may already be subscribed, so the test compares against this count and not
  // against zero.
  const size_t before = engine().quitting.subscriberCount();
  auto helper = std::make_unique<CurlHelper>();
  helper->Download("http://127.0.0.1:1/a", target(), false);
  // Keeps a handle on the first process, since the second download replaces the member.
  auto first = helper->CurlProcess;
  helper->Download("http://127.0.0.1:1/b", target(), false);
  ASSERT_TRUE(first && first->waitForExit(10s)) << "a newer download replaces the older one";
  first.reset();
  EXPECT_EQ(engine().quitting.subscriberCount(), before + 1);

  engine().notifyQuit();
  ASSERT_TRUE(helper->CurlProcess->waitForExit(10s));
  // Death by a signal is reported as 128 plus its number, here 128 + 9 = 137.
  EXPECT_EQ(helper->CurlProcess->exitCode(), 128 + SIGKILL);
  helper.reset();
  // The subscription must go with the helper, or a later quit would call into a destroyed object.
  EXPECT_EQ(engine().quitting.subscriberCount(), before);
}

TEST_F(CurlHelperTest, AHelperDestroyedMidDownloadKillsItAndIsNotReachedAgain) {
  // The child prints meter lines without a pause, so the helper is destroyed while lines are still
  // arriving.
  fakeCurl("printf partial > \"$out\"\nwhile :; do printf '%s\\r' '" + METER_45 + "' >&2; done");
  auto helper = std::make_unique<CurlHelper>();
  std::atomic<int> lines{0};
  Recorder recorder;
  recorder.attach(*helper);
  helper->Progress.subscribe([&](CurlHelper&, int) { ++lines; });
  helper->Download("http://127.0.0.1:1/movie.mp4", target(), false);
  ASSERT_TRUE(recorder.waitFor([&] { return recorder.progress.size() > 3; }));
  // Taken now, because the process object cannot be reached through the helper afterwards.
  const pid_t pid = helper->CurlProcess->id();

  helper.reset();
  // Read after the destructor has returned: if the count grew later, a handler would have run for
  // a helper that no longer exists.
  const int after = lines.load();
  // Signal 0 sends nothing and just asks whether the process exists. A killed child that had not
  // been waited for would still be found, so ESRCH proves both steps.
  EXPECT_EQ(::kill(pid, 0), -1);
  EXPECT_EQ(errno, ESRCH) << "killed and reaped";
  step(3);
  EXPECT_EQ(lines.load(), after);
  EXPECT_EQ(platform::SceneObject::find("CURL_MONITOR"), nullptr);
}

TEST_F(CurlHelperTest, AMissingOrRelativeProgramIsALocalError) {
  // The first path is absolute but has no file. The second is refused for being relative, even if
  // a curl could be found through PATH.
  for (const std::string& program : {(tempDir() / "no-curl").string(), std::string("curl")}) {
    SCOPED_TRACE(program);
    clearConsole();
    useSettings(program);
    CurlHelper helper;
    helper.Download("http://127.0.0.1:1/movie.mp4", target(), false);
    EXPECT_EQ(messages(LogType::ERROR),
              (std::vector<std::string>{"[UPDATE]Curl not found", "[UPDATE]Curl process failed to start"}));
    // The state is set within Download, without a step, and no monitor is created.
    EXPECT_EQ(helper.State(), CurlState::LOCAL_ERROR);
    EXPECT_FALSE(helper.CurlProcess);
    EXPECT_EQ(platform::SceneObject::find("CURL_MONITOR"), nullptr);
  }
}

TEST_F(CurlHelperTest, TheTargetIsPreparedAndOneThatCannotBeDeletedIsNeverResumed) {
  fakeCurl("exit 0");
  {
    CurlHelper helper;
    fs::create_directories(target().parent_path());
    std::ofstream(target()) << "old bytes";
    // The argument list always holds "-C -", which resumes from whatever the file contains.
    // Leftover bytes from another download would become the start of the new file, so the target
    // has to be removed first.
    helper.Init("http://127.0.0.1:1/movie.mp4", target());
    EXPECT_FALSE(fs::exists(target())) << "an old file is deleted, so nothing foreign is resumed";
    EXPECT_EQ(helper.State(), CurlState::NOT_STARTED);
    EXPECT_FALSE(helper.CurlProcess);
  }
  {
    CurlHelper helper;
    // A directory that is not empty cannot be deleted like a file, so it stands in for a target
    // that resists deletion.
    fs::create_directories(target() / "inside");
    helper.Download("http://127.0.0.1:1/movie.mp4", target(), false);
    EXPECT_EQ(messages(LogType::ERROR), std::vector<std::string>{"[UPDATE]Local file " + target().string() +
                                                                 " already exists and delete failed!"});
    EXPECT_EQ(helper.State(), CurlState::LOCAL_ERROR);
    EXPECT_FALSE(helper.CurlProcess) << "not started";
    // After a failed preparation a plain Download must not start either, or curl would be pointed
    // at the target that could not be cleared.
    helper.Download(false);
    EXPECT_FALSE(helper.CurlProcess);
    EXPECT_EQ(helper.State(), CurlState::LOCAL_ERROR);
    EXPECT_TRUE(fs::is_directory(target() / "inside"));
    // The script records its arguments first thing, so the absent file proves it never ran.
    EXPECT_FALSE(fs::exists(tempDir() / "args"));
  }
  {
    CurlHelper helper;
    // Without a target file the preparation fails at once, and the state stays LOCAL_ERROR when a
    // download is then requested.
    helper.Init("http://127.0.0.1:1/movie.mp4", std::nullopt);
    EXPECT_EQ(helper.State(), CurlState::LOCAL_ERROR);
    helper.Download(false);
    EXPECT_EQ(helper.State(), CurlState::LOCAL_ERROR);
    EXPECT_FALSE(helper.CurlProcess);
  }
}

// The real program against a server on 127.0.0.1.
class CurlHelperLoopbackTest : public CurlHelperTest {
 protected:
  void SetUp() override {
    CurlHelperTest::SetUp();
    // Each run of 256 bytes holds every byte value once, including zero and line breaks, and the
    // next run is shifted by one: index 0 gives 0 and index 256 gives 1. Changed line endings or a
    // lost block would therefore show.
    for (int i = 0; i < 200000; ++i) body.push_back(static_cast<char>((i * 7 + i / 256) & 0xFF));
    server.http().Get("/movie.mp4", [this](const httplib::Request&, httplib::Response& response) {
      ++requests;
      response.set_content(body, "application/octet-stream");
    });
    server.http().Get("/missing.mp4", [this](const httplib::Request&, httplib::Response& response) {
      ++requests;
      response.status = 404;
      response.set_content("no such movie", "text/plain");
    });
    server.start();
  }

  void download(CurlHelper& helper, const std::string& path) {
    helper.Download(server.url(path), target(), false);
    ASSERT_TRUE(helper.CurlProcess) << "started";
    finish(helper);
  }

  std::string body;
  std::atomic<int> requests{0};
  // Declared last and so destroyed first, before the body and the counter its handlers use.
  nettest::LoopbackServer server;
};

TEST_F(CurlHelperLoopbackTest, ABodyIsSavedByteForByteAndAnHttpErrorLeavesNoFile) {
  useSettings(CurlHelper::DEFAULT_PROGRAM, "http");
  CurlHelper helper;
  download(helper, "/movie.mp4");
  EXPECT_EQ(helper.State(), CurlState::COMPLETED);
  EXPECT_EQ(slurp(target()), body);

  CurlHelper missing;
  // Uses the same target as the finished download, so the old movie must be gone even though this
  // request brings no file.
  download(missing, "/missing.mp4");
  EXPECT_EQ(missing.State(), CurlState::CURL_ERROR);
  EXPECT_FALSE(fs::exists(target())) << "the error page is not saved, the old file was deleted first";
  // One request for each address: the 404 is not repeated in spite of --retry 3.
  EXPECT_EQ(requests.load(), 2);
}

TEST_F(CurlHelperLoopbackTest, PlainHttpIsRefusedByDefault) {
  // Drops the settings, and with them the permission for plain http that the other tests give.
  platform::config::Config::reset();
  CurlHelper helper;
  EXPECT_EQ(CurlHelper::CurlBin, CurlHelper::DEFAULT_PROGRAM);
  download(helper, "/movie.mp4");
  EXPECT_EQ(helper.State(), CurlState::CURL_ERROR);
  EXPECT_FALSE(fs::exists(target()));
  // The counter separates a refusal by curl itself from a request that reached the server and
  // failed there.
  EXPECT_EQ(requests.load(), 0) << "no request was made";
}

}  // namespace
