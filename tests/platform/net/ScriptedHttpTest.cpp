#include <fstream>

#include "platform/testing/EngineTest.h"
#include "platform/testing/net/ScriptedHttp.h"

using namespace platform;
using namespace platform::net;
using platform::testing::ScriptedHttp;
using platform::testing::ScriptedResponse;
using namespace std::chrono_literals;

namespace {

class ScriptedHttpTest : public platform::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The engine has to be set up first, since the script is installed into it.
    http = ScriptedHttp::install(engine());
  }
  std::shared_ptr<ScriptedHttp> http;
};

}  // namespace

TEST_F(ScriptedHttpTest, AnswersAfterTheScriptedDelayInEngineTime) {
  // The delay is 1.0 s: after advance(0.9) the request is still open, and after a further 0.2, at
  // 1.1 s, it is done.
  http->respond("https://api.test/Products/Version/x", {.status = 200, .body = R"({"Status":0})", .delay = 1.0});
  auto request = WebRequest::get("https://api.test/Products/Version/x");
  request->setRequestHeader("X-Id", "7");
  request->send();
  EXPECT_FALSE(request->isDone());
  advance(0.9);
  EXPECT_FALSE(request->isDone());
  advance(0.2);
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(request->result(), WebRequestResult::SUCCESS);
  EXPECT_EQ(request->text(), R"({"Status":0})");

  auto sent = http->sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].method, "GET");
  EXPECT_EQ(sent[0].headers, (Headers{{"X-Id", "7"}}));
}

TEST_F(ScriptedHttpTest, ScriptsStatusesFailuresSilenceAndUnknownHosts) {
  http->respond("https://a.test/missing", {.status = 404, .body = "gone"});
  http->respond("https://a.test/broken", {.failure = "Recv failure: Connection reset by peer"});
  http->respond("https://a.test/silent", {.neverAnswers = true});
  http->respond("https://a.test/late", {.body = "too late", .delay = 5});

  auto missing = WebRequest::get("https://a.test/missing");
  auto broken = WebRequest::get("https://a.test/broken");
  auto silent = WebRequest::get("https://a.test/silent");
  auto late = WebRequest::get("https://a.test/late");
  // The 2 s limit is shorter than the scripted 5 s delay, so the time-out wins and its text
  // reports 2000 milliseconds.
  late->setTimeout(2);
  auto unknown = WebRequest::get("https://nowhere.test:8443/x");
  for (auto& r : {missing, broken, silent, late, unknown}) r->send();
  EXPECT_EQ(http->pendingCount(), 5u) << "nothing is answered inside send";
  step();
  EXPECT_EQ(missing->result(), WebRequestResult::PROTOCOL_ERROR);
  EXPECT_EQ(missing->error(), "HTTP/1.1 404 Not Found");
  EXPECT_EQ(missing->text(), "gone");
  EXPECT_EQ(broken->error(), "Recv failure: Connection reset by peer");
  // The text names the host alone, without the port 8443 or the path.
  EXPECT_EQ(unknown->error(), "Could not resolve host: nowhere.test");
  advance(2.0);
  EXPECT_EQ(late->result(), WebRequestResult::CONNECTION_ERROR);
  EXPECT_EQ(late->error(), "Operation timed out after 2000 milliseconds with 0 bytes received");
  // With no time-out set, a silent request stays open however far time moves; only the abort below
  // ends it and brings the pending count to 0.
  advance(60);
  EXPECT_FALSE(silent->isDone());
  silent->abort();
  EXPECT_EQ(http->pendingCount(), 0u);
}

TEST_F(ScriptedHttpTest, PostsAreRecordedAndUnscriptedFilesAreReadForReal) {
  http->respond("https://log.test/Logging/WriteLog", {.status = 200});
  auto post = WebRequest::post("https://log.test/Logging/WriteLog", "abc%2B;sig", "text/plain");
  post->send();
  step();
  ASSERT_EQ(http->sent().size(), 1u);
  // The body is recorded exactly as given: "%2B" is neither decoded nor escaped again.
  EXPECT_EQ(http->sent()[0].body, "abc%2B;sig");
  EXPECT_EQ(http->sent()[0].contentType, "text/plain");

  auto file = tempDir() / "intro.mp4";
  std::ofstream(file) << "frames";
  auto local = WebRequest::get("file://" + file.string());
  local->send();
  // The file is really read, so the frame in which it finishes is not fixed; the loop gives it up
  // to 100 frames.
  for (int i = 0; i < 100 && !local->isDone(); ++i) step();
  EXPECT_EQ(local->text(), "frames");
}

TEST_F(ScriptedHttpTest, BlockingGetsFollowTheSameScript) {
  http->respond("https://probe.test/generate_204", {.status = 204});
  // The 20 s delay exceeds the 10 s limit of the get, so the error reports 10000 milliseconds.
  http->respond("https://probe.test/slow", {.delay = 20});
  http->respond("http://probe.test/ncsi.txt", {.status = 500});
  auto ok = BlockingClient::get("https://probe.test/generate_204", 10s);
  EXPECT_TRUE(ok.succeeded());
  EXPECT_EQ(ok.status, 204);
  auto slow = BlockingClient::get("https://probe.test/slow", 10s);
  EXPECT_EQ(slow.error, "Operation timed out after 10000 milliseconds with 0 bytes received");
  auto failing = BlockingClient::get("http://probe.test/ncsi.txt", 10s, "http");
  EXPECT_EQ(failing.error, "HTTP/1.1 500 Internal Server Error");
  EXPECT_EQ(BlockingClient::get("https://other.test/", 1s).error, "Could not resolve host: other.test");
  // The get to the unscripted host is recorded too: 204, slow, 500 and unknown make four.
  EXPECT_EQ(http->sent().size(), 4u);
}
