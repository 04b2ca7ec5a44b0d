/*
 * Drives the internet check from start to verdict, mostly with a scripted transport and twice with
 * real sockets on loopback. Probes run on their own threads and leave their answers behind, but
 * the verdict is made when a frame is stepped, so the tests alternate between stepping and joining
 * the threads. The transport, the probe addresses read from the configuration and the checker's
 * status are shared static state, which is why the fixture sets the transport up again for each
 * test. Deadlines follow the engine's clock, while the waits for threads use real time with an
 * upper bound.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "platform/app/CommandLine.h"
#include "platform/config/Config.h"
#include "platform/net/BlockingClient.h"
#include "platform/storage/Folders.h"
#include "platform/testing/storage/StorageTest.h"
#include "src/data/ConnectivityChecker.h"
#include "src/data/HTTPConnectivityTester.h"
#include "tests/platform/net/LoopbackServer.h"

using namespace data;
using platform::LogType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Answers the probes from a table; a probe marked to hang waits until released.
class ProbeAnswers : public platform::net::BlockingTransport {
 public:
  // Default values describe a successful probe. A non-empty failure wins over the status, and a
  // status from 400 up becomes a protocol error.
  struct Answer {
    long status = 200;
    std::string failure;
    bool hangs = false;
  };
  void set(const std::string& url, Answer a) {
    std::lock_guard lock(mutex_);
    answers_[url] = a;
  }
  // Runs on the probe threads, so everything it touches is guarded by mutex_. The time-out is
  // recorded before any wait, which lets a hanging probe show up in timeouts() although it has not
  // been served.
  platform::net::HttpResponse get(const std::string& url, std::chrono::milliseconds timeout,
                                  const std::string&) override {
    std::unique_lock lock(mutex_);
    timeouts_.push_back(timeout);
    // An address missing from the table behaves like a failed name lookup, so a probe to an
    // unexpected address cannot pass as a success. The answer is copied because the table may
    // change while this call waits.
    Answer a = answers_.count(url) ? answers_[url] : Answer{0, "Could not resolve host", false};
    // The wait gives up the lock, so the other probes are answered while this one hangs.
    if (a.hangs) cv_.wait(lock, [&] { return released_; });
    // Counted after the wait: with one hanging probe out of six, served_ stops at 5 until
    // release().
    ++served_;
    cv_.notify_all();
    platform::net::HttpResponse r;
    r.status = a.status;
    if (!a.failure.empty()) {
      r.result = platform::net::WebRequestResult::CONNECTION_ERROR;
      r.error = a.failure;
    } else if (a.status >= 400) {
      r.result = platform::net::WebRequestResult::PROTOCOL_ERROR;
      r.error = "HTTP/1.1 " + std::to_string(a.status) + " Not Found";
    } else {
      r.result = platform::net::WebRequestResult::SUCCESS;
    }
    return r;
  }
  // Bounded wait for answers given on the probe threads.
  bool waitServed(int n) {
    std::unique_lock lock(mutex_);
    return cv_.wait_for(lock, std::chrono::seconds(10), [&] { return served_ >= n; });
  }
  // The release is permanent: a probe marked to hang that arrives later no longer waits.
  void release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    cv_.notify_all();
  }
  // Returns a copy, as probe threads may still be appending to the original.
  std::vector<std::chrono::milliseconds> timeouts() {
    std::lock_guard lock(mutex_);
    return timeouts_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  std::map<std::string, Answer> answers_;
  std::vector<std::chrono::milliseconds> timeouts_;
  int served_ = 0;
  bool released_ = false;
};

class Connectivity : public platform::testing::StorageTest {
 protected:
  // The addresses are taken from the checker itself, so answers can be given by position without
  // repeating the hosts here. Index 0 is the authoritative one.
  void SetUp() override {
    StorageTest::SetUp();
    probes = std::make_shared<ProbeAnswers>();
    platform::net::BlockingClient::setTransport(probes);
    urls.clear();
    for (auto& [url, authoritative] : ConnectivityChecker::ProbeAddresses()) urls.push_back(url);
  }
  void TearDown() override {
    // The release must come before the join, or a probe still hanging in the transport would block
    // the join for good.
    probes->release();
    HTTPConnectivityTester::JoinProbeThreads();
    StorageTest::TearDown();
  }
  // Starts a check, lets every probe answer, and steps the frame that makes the verdict.
  ConnectivityStatus check() {
    // The first step sends the probes out and the join makes sure all answers are in. Without the
    // second step the status would still be CHECKING.
    ConnectivityChecker::CheckInternet();
    step();  // the checker starts and its probes go out
    HTTPConnectivityTester::JoinProbeThreads();
    step();
    return ConnectivityChecker::Status();
  }
  // Fills the table by probe position. A "hang" entry has status 0 and no failure text, so once
  // released it is answered as a success; any word other than the three tested here means a failed
  // connection.
  void answer(const std::vector<std::string>& results) {
    for (size_t i = 0; i < results.size(); ++i) {
      const std::string& r = results[i];
      if (r == "ok")
        probes->set(urls[i], {200, "", false});
      else if (r == "404")
        probes->set(urls[i], {404, "", false});
      else if (r == "hang")
        probes->set(urls[i], {0, "", true});
      else
        probes->set(urls[i], {0, "Failed to connect", false});
    }
  }
  std::shared_ptr<ProbeAnswers> probes;
  std::vector<std::string> urls;
};

}  // namespace

TEST_F(Connectivity, TheVerdictOverTheSixProbes) {
  struct Case {
    std::vector<std::string> results;  // own server first, then the five public checks
    ConnectivityStatus expected;
    std::string line;
  };
  // The authoritative probe decides alone, as the first case shows with one success out of six.
  // Without it three public successes are needed: 3 gives CONNECTED and 2 does not. A 404 is an
  // answer from a server, yet it does not count towards the three.
  const std::vector<Case> cases = {
      {{"ok", "fail", "fail", "fail", "fail", "fail"},
       ConnectivityStatus::CONNECTED,
       "Conectivity checker found authorititive connection"},
      {{"fail", "ok", "ok", "ok", "fail", "fail"},
       ConnectivityStatus::CONNECTED,
       "ConnectivityChecker final status: CONNECTED with 3 connected"},
      {{"fail", "ok", "ok", "fail", "fail", "fail"},
       ConnectivityStatus::NOT_CONNECTED,
       "ConnectivityChecker final status: NOT_CONNECTED with 2 connected"},
      {{"fail", "ok", "ok", "404", "fail", "fail"},
       ConnectivityStatus::NOT_CONNECTED,
       "ConnectivityChecker final status: NOT_CONNECTED with 2 connected"},
      {{"fail", "fail", "fail", "fail", "fail", "fail"},
       ConnectivityStatus::NOT_CONNECTED,
       "ConnectivityChecker final status: NOT_CONNECTED with 0 connected"},
  };
  for (const auto& c : cases) {
    clearConsole();
    answer(c.results);
    EXPECT_EQ(check(), c.expected) << c.line;
    EXPECT_TRUE(logged(LogType::LOG, c.line)) << c.line;
  }
}

TEST_F(Connectivity, FailuresAreLoggedWithTheAddressAndEveryProbeHasTheTimeOut) {
  // Own server up, one protocol error and one connection error: the verdict is positive, but both
  // failures must still be logged.
  answer({"ok", "404", "fail", "ok", "ok", "ok"});
  check();
  EXPECT_TRUE(logged(LogType::ERROR, "Test for " + urls[1] + " failed!HTTP/1.1 404 Not Found"));
  EXPECT_TRUE(logged(LogType::ERROR, "Test for " + urls[2] + " failed!Failed to connect"));
  EXPECT_EQ(messages(LogType::ERROR).size(), 2u);
  EXPECT_THAT(probes->timeouts(), ::testing::Each(std::chrono::milliseconds(10000)));
  EXPECT_EQ(probes->timeouts().size(), 6u);
}

// The status becomes CHECKING inside CheckInternet itself, before any frame, and subscribers hear
// of it there. The second change comes with the frame that makes the verdict and removes the scene
// object.
TEST_F(Connectivity, StatusChangesAreLoggedAndRaisedAndTheCheckerGoesInTheVerdictFrame) {
  std::vector<ConnectivityStatus> seen;
  ConnectivityChecker::StateChanged().subscribe([&](ConnectivityStatus s) { seen.push_back(s); });
  answer({"ok", "ok", "ok", "ok", "ok", "ok"});
  EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::NOT_CHECKED);
  ConnectivityChecker::CheckInternet();
  EXPECT_TRUE(logged(LogType::LOG, "ConnectivityChecker complete, status: CHECKING"));
  ASSERT_NE(platform::SceneObject::find("INTERNET_CHECKER"), nullptr);
  ConnectivityChecker::CheckInternet();  // ignored while checking
  step();
  // All six answers are in after this, so a status that is still CHECKING proves that the probe
  // threads do not make the verdict.
  HTTPConnectivityTester::JoinProbeThreads();
  EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::CHECKING) << "the verdict is made in a frame";
  step();
  EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::CONNECTED);
  EXPECT_EQ(platform::SceneObject::find("INTERNET_CHECKER"), nullptr);
  EXPECT_THAT(seen, ElementsAre(ConnectivityStatus::CHECKING, ConnectivityStatus::CONNECTED));
  EXPECT_TRUE(logged(LogType::LOG, "ConnectivityChecker complete, status: CONNECTED"));
  EXPECT_EQ(probes->timeouts().size(), 6u) << "one checker, six probes";
}

TEST_F(Connectivity, TheCheckerSurvivesSceneLoads) {
  platform::SceneManager::registerScene("Other", [] {});
  // The hanging probe keeps the check open. With six quick answers the verdict could remove the
  // checker's object, and its absence would say nothing about the scene load.
  answer({"hang", "ok", "ok", "ok", "ok", "ok"});
  ConnectivityChecker::CheckInternet();
  step();
  engine().scenes().loadScene("Other");
  step();
  EXPECT_NE(platform::SceneObject::find("INTERNET_CHECKER"), nullptr);
}

// All probes fail throughout, so each CONNECTED below comes from a switch. Six recorded time-outs
// show that the probes were sent all the same.
TEST_F(Connectivity, TheSwitchesForceConnectedButTheProbesStillRun) {
  answer({"fail", "fail", "fail", "fail", "fail", "fail"});
  platform::app::CommandLine::set({"--headless", "disable_connectivity"});
  EXPECT_EQ(check(), ConnectivityStatus::CONNECTED);
  EXPECT_THAT(messages(LogType::LOG), ::testing::IsSupersetOf({"Disable connectivitiy verification (Arg)!",
                                                               "ConnectivityChecker is disabled, will give success!"}));
  EXPECT_EQ(probes->timeouts().size(), 6u);

  // The argument is cleared first, so the forced result in the loop can be put down to the marker
  // file.
  platform::app::CommandLine::set(std::vector<std::string>{});
  for (const char* marker : {"vyr_disable_connectivity", "vyr_disable_connectivity.txt"}) {
    clearConsole();
    auto file = platform::storage::Folders::documentsPath() / marker;
    // The file is empty: its presence is the switch, not its content.
    std::ofstream(file) << "";
    EXPECT_EQ(check(), ConnectivityStatus::CONNECTED) << marker;
    EXPECT_TRUE(logged(LogType::LOG, "Disable connectivitiy verification (File)!")) << marker;
    std::filesystem::remove(file);
  }
  clearConsole();
  // With argument and files gone the same answers give the real verdict again, so a switch does
  // not outlast the check it applied to.
  EXPECT_EQ(check(), ConnectivityStatus::NOT_CONNECTED);
}

TEST_F(Connectivity, AProbeThatNeverAnswersCountsAsFailedAtTheDeadlineAndItsLateAnswerIsDropped) {
  answer({"hang", "ok", "ok", "ok", "fail", "fail"});
  ConnectivityChecker::CheckInternet();
  step();
  // Five is every probe but the hanging one, which is counted after its release.
  ASSERT_TRUE(probes->waitServed(5));
  // The answers land on the probe threads just after the transport returns; the fake clock must
  // not overtake them.
  auto* checker = platform::SceneObject::find("INTERNET_CHECKER")->getComponent<ConnectivityChecker>();
  // Counts the testers that hold a result. It reads through checker, so it must not be called once
  // the verdict has removed the object.
  auto answered = [&] {
    int n = 0;
    for (auto& t : checker->Testers()) n += t->Result() != ConnectivityStatus::NOT_CHECKED;
    return n;
  };
  std::mutex m;
  std::condition_variable cv;
  for (auto& t : checker->Testers())
    t->TestComplete.subscribe([&](IConnectivityTest&) {
      std::lock_guard lock(m);
      cv.notify_all();
    });
  {
    std::unique_lock lock(m);
    // The count is tested before the first wait, so testers that finished before the subscription
    // above are not missed.
    ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(10), [&] { return answered() >= 5; }));
  }
  // The deadline is 10 s plus 2 s. At 11.5 s the check is still open, and another 0.6 s makes 12.1
  // s and closes it with the three public successes.
  advance(11.5);
  EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::CHECKING) << "the deadline is the time-out plus 2 s";
  advance(0.6);
  EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::CONNECTED);
  EXPECT_TRUE(logged(LogType::ERROR, "Test for " + urls[0] + " failed! No answer in time"));
  EXPECT_TRUE(logged(LogType::LOG, "ConnectivityChecker final status: CONNECTED with 3 connected"));
  step();
  EXPECT_EQ(platform::SceneObject::find("INTERNET_CHECKER"), nullptr);

  // The late answer reaches a checker that is gone: nothing changes, nothing breaks.
  probes->release();
  // Joining makes sure the late answer, a success, has really been delivered before the status is
  // looked at again.
  HTTPConnectivityTester::JoinProbeThreads();
  step(2);
  EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::CONNECTED);
}

// The first three addresses use https and the rest http, hence prefix lengths 8 and 7. Just the
// first carries the authoritative flag.
TEST_F(Connectivity, ProbesAreTheSixEndpointsInOrder) {
  const std::vector<std::string> paths = {"/VERSIONS/CHECKER", "/generate_204", "/hotspot-detect.html",
                                          "/cdn-cgi/trace",    "/ncsi.txt",     "/"};
  auto probesList = ConnectivityChecker::ProbeAddresses();
  ASSERT_EQ(probesList.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(probesList[i].first.substr(0, i < 3 ? 8 : 7), i < 3 ? "https://" : "http://") << i;
    EXPECT_TRUE(probesList[i].first.ends_with(paths[i])) << probesList[i].first;
    EXPECT_EQ(probesList[i].second, i == 0);
  }
}

TEST_F(Connectivity, RealRequestsToLoopbackServers) {
  httplib::Server server;
  server.Get("/cdn-cgi/trace",
             [](const httplib::Request&, httplib::Response& r) { r.set_content("ok", "text/plain"); });
  server.Get("/ncsi.txt", [](const httplib::Request&, httplib::Response& r) { r.status = 404; });
  server.Get("/", [](const httplib::Request&, httplib::Response& r) { r.set_content("ok", "text/plain"); });
  // The port must be known before the configuration is written, since every host entry contains
  // it.
  int port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  std::thread serving([&] { server.listen_after_bind(); });
  // Every host is the loopback server: the https probes fail their handshake with a plain server.
  std::string host = "127.0.0.1:" + std::to_string(port);
  auto config = tempDir() / "workbook.json";
  std::ofstream(config) << R"({"connectivity": {"ownHost": ")" << host << R"(", "googleHost": ")" << host
                        << R"(", "appleHost": ")" << host << R"(", "cloudflareHost": ")" << host
                        << R"(", "microsoftHost": ")" << host << R"(", "ubuntuHost": ")" << host << R"("}})";
  platform::config::Config::loadFrom(config);
  // Takes the scripted table away, so the probes below open real connections.
  platform::net::BlockingClient::setTransport(nullptr);
  urls.clear();
  // The addresses depend on the configuration, so the list made in SetUp is out of date after
  // loadFrom.
  for (auto& [url, authoritative] : ConnectivityChecker::ProbeAddresses()) urls.push_back(url);
  EXPECT_EQ(urls[3], "http://" + host + "/cdn-cgi/trace");
  // The three https probes fail, /ncsi.txt answers 404, and /cdn-cgi/trace and / succeed: two
  // successes, one short of the three needed.
  EXPECT_EQ(check(), ConnectivityStatus::NOT_CONNECTED);
  EXPECT_TRUE(logged(LogType::LOG, "ConnectivityChecker final status: NOT_CONNECTED with 2 connected"));
  EXPECT_TRUE(logged(LogType::ERROR, "Test for " + urls[4] + " failed!"));
  EXPECT_TRUE(logged(LogType::ERROR, "Test for " + urls[0] + " failed!"));
  // stop() makes the listening call return. The thread must be joined before it goes out of scope,
  // because destroying a joinable std::thread ends the program.
  server.stop();
  serving.join();
}

TEST_F(Connectivity, QuittingWhileProbesWaitOnASilentServerReturnsAtOnce) {
  nettest::SilentServer silent;
  std::string host = silent.url("").substr(7);
  auto config = tempDir() / "workbook.json";
  std::ofstream(config) << R"({"connectivity": {"ownHost": ")" << host << R"(", "googleHost": ")" << host
                        << R"(", "appleHost": ")" << host << R"(", "cloudflareHost": ")" << host
                        << R"(", "microsoftHost": ")" << host << R"(", "ubuntuHost": ")" << host << R"("}})";
  platform::config::Config::loadFrom(config);
  platform::net::BlockingClient::setTransport(nullptr);
  ConnectivityChecker::CheckInternet();
  step();
  // Quitting before any probe has connected would be quick for the wrong reason, so a connection
  // is awaited first.
  ASSERT_TRUE(silent.waitForConnection(std::chrono::seconds(5))) << "the probes are waiting";

  // Measured on the real clock, because the blocked probe threads wait in real time. A quit that
  // waited for them would take up to their 10 s time-out.
  auto before = std::chrono::steady_clock::now();
  engine().notifyQuit();
  auto took = std::chrono::steady_clock::now() - before;
  EXPECT_LT(took, std::chrono::seconds(1)) << "a probe's own time-out is " << HTTPConnectivityTester::TIMEOUT << " ms";
  std::printf("quit with six probes in flight took %.3f ms\n", std::chrono::duration<double, std::milli>(took).count());
  EXPECT_TRUE(messages(LogType::ERROR).empty()) << "quitting is not a failed probe";
}
