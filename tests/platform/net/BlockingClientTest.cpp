/*
 * Runs BlockingClient::get against real loopback sockets and checks its results, time limits and
 * shut-down. The fixture's server answers from its own thread and logs the Connection header of
 * requests to /ok, so a test can tell whether a request arrived. Silent servers supply connections
 * that open but get no reply. Plain http has to be named in the third argument, because the
 * default refuses it.
 */
#include <atomic>
#include <cstdio>
#include <thread>

#include "LoopbackServer.h"
#include "platform/net/BlockingClient.h"
#include "platform/testing/EngineTest.h"

using namespace platform;
using namespace platform::net;
using namespace nettest;
using namespace std::chrono_literals;

namespace {

class BlockingClientTest : public platform::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto& http = server.http();
    http.Get("/ok", [this](const httplib::Request& req, httplib::Response& res) {
      // Runs on a server thread, and parallel gets can reach it together, so the push is locked.
      std::lock_guard lock(mutex);
      connectionHeaders.push_back(req.get_header_value("Connection"));
      res.set_content("fine", "text/plain");
    });
    http.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no page", "text/plain");
    });
    http.Get("/moved",
             [this](const httplib::Request&, httplib::Response& res) { res.set_redirect(server.url("/ok")); });
    server.start();
  }

  LoopbackServer server;
  std::mutex mutex;
  std::vector<std::string> connectionHeaders;
};

}  // namespace

TEST_F(BlockingClientTest, GetsStatusBodyAndErrorText) {
  auto ok = BlockingClient::get(server.url("/ok"), 5s, "http");
  EXPECT_TRUE(ok.succeeded());
  EXPECT_EQ(ok.status, 200);
  EXPECT_EQ(ok.body, "fine");
  EXPECT_EQ(ok.error, "");

  auto missing = BlockingClient::get(server.url("/missing"), 5s, "http");
  EXPECT_EQ(missing.result, WebRequestResult::PROTOCOL_ERROR);
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.error, "HTTP/1.1 404 Not Found");
  EXPECT_EQ(missing.body, "no page");

  auto moved = BlockingClient::get(server.url("/moved"), 5s, "http");
  EXPECT_EQ(moved.body, "fine");
  // /ok is logged twice: once for the direct get and once as the target of the /moved redirect.
  // /missing and /moved do not log.
  EXPECT_EQ(connectionHeaders, (std::vector<std::string>{"close", "close"})) << "no keep-alive";
}

TEST_F(BlockingClientTest, TheTimeOutCoversASilentServerAndRefusedSchemesNeverLeave) {
  SilentServer silent;
  auto start = std::chrono::steady_clock::now();
  auto never = BlockingClient::get(silent.url("/"), 500ms, "http");
  auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(never.result, WebRequestResult::CONNECTION_ERROR);
  EXPECT_NE(never.error.find("timed out"), std::string::npos) << never.error;
  EXPECT_GE(took, 450ms);
  EXPECT_LT(took, 3s);

  // With the third argument left out, the http address is refused; the empty log below shows that
  // no request reached /ok.
  auto plain = BlockingClient::get(server.url("/ok"), 5s);
  EXPECT_EQ(plain.result, WebRequestResult::CONNECTION_ERROR);
  EXPECT_EQ(plain.error, "Protocol \"http\" not supported or disabled in libcurl");
  EXPECT_TRUE(connectionHeaders.empty());

  auto refused = BlockingClient::get("http://127.0.0.1:" + std::to_string(closedPort()) + "/", 5s, "http");
  EXPECT_EQ(refused.result, WebRequestResult::CONNECTION_ERROR);
  EXPECT_FALSE(refused.error.empty());
}

TEST_F(BlockingClientTest, WorkerThreadsCanAskAtOnce) {
  SilentServer silent;
  std::atomic<int> answered{0}, timedOut{0};
  std::vector<std::thread> workers;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 8; ++i) {
    workers.emplace_back([&, i] {
      // Odd i (1, 3, 5, 7) asks the answering server and even i the silent one, giving 4 and 4.
      // One after another, the silent gets alone would take 4 x 1 s, over the 3 s bound.
      auto r = BlockingClient::get(i % 2 ? server.url("/ok") : silent.url("/"), 1s, "http");
      (r.succeeded() ? answered : timedOut)++;
    });
  }
  for (auto& w : workers) w.join();
  EXPECT_EQ(answered, 4);
  EXPECT_EQ(timedOut, 4);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s) << "the silent ones waited side by side";
}

TEST_F(BlockingClientTest, ShuttingDownEndsGetsInFlightAtOnceAndFailsLaterOnes) {
  SilentServer silent;
  // Sized up front, so the references held by the threads stay valid. Each thread writes its own
  // element, and the results are read after the joins.
  std::vector<HttpResponse> answers(3);
  std::vector<std::thread> workers;
  for (auto& answer : answers)
    workers.emplace_back([&answer, &silent] { answer = BlockingClient::get(silent.url("/"), 20s, "http"); });
  // One queued connection is enough to go on: a get that starts after the shut-down fails with the
  // same text.
  ASSERT_TRUE(silent.waitForConnection(5s)) << "the gets are waiting on the silent server";

  auto before = std::chrono::steady_clock::now();
  BlockingClient::shutDown();
  for (auto& w : workers) w.join();
  auto took = std::chrono::steady_clock::now() - before;
  EXPECT_LT(took, 1s);
  std::printf("three gets in flight ended %.3f ms after the shut-down\n",
              std::chrono::duration<double, std::milli>(took).count());
  for (auto& answer : answers) {
    EXPECT_EQ(answer.result, WebRequestResult::CONNECTION_ERROR);
    EXPECT_EQ(answer.error, BlockingClient::ABORTED_TEXT);
  }
  // /ok would answer at once, so this failure comes from the shut-down state alone.
  auto later = BlockingClient::get(server.url("/ok"), 5s, "http");
  EXPECT_EQ(later.error, BlockingClient::ABORTED_TEXT);
  EXPECT_TRUE(BlockingClient::isShutDown());
}
