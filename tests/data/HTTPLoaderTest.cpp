/*
 * Checks how an HTTP load reports its outcome through LoadComplete: the text, the raw bytes and an
 * error string. Most tests install a scripted transport on the engine, so answers, delays and
 * failures are chosen by the test and time moves only as it steps frames. The last test goes
 * through libcurl to loopback servers and waits in real time. The usual order is to subscribe with
 * record, start the loader's routine on the host component, run frames, then read what was
 * collected in raised.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "HTTPLoaderFixture.h"
#include "platform/testing/net/ScriptedHttp.h"

using data::HTTPLoader;
using platform::LogType;
using platform::testing::ScriptedResponse;

namespace {

constexpr const char* URL = "https://127.0.0.1:8443/videos/list.json";

// Describes an answer that arrived, even for a status such as 404. A connection that never came
// about is scripted through the failure field instead.
ScriptedResponse answer(std::string body, long status = 200, double delay = 0) {
  ScriptedResponse r;
  r.status = status;
  r.body = std::move(body);
  r.delay = delay;
  return r;
}

class ScriptedLoaderTest : public LoaderTest {
 protected:
  void SetUp() override {
    LoaderTest::SetUp();
    http = platform::testing::ScriptedHttp::install(engine());
  }
  std::shared_ptr<platform::testing::ScriptedHttp> http;
};

}  // namespace

TEST_F(ScriptedLoaderTest, AGetRaisesOnceHalfASecondAfterTheAnswer) {
  http->respond(URL, answer("[1,2]", 200, 0.25));
  HTTPLoader loader(URL);
  record(loader);
  EXPECT_EQ(loader.loadedBytes(), 0u);
  host->startRoutine(loader.load());
  // Stays negative until the first frame on which loaded bytes are seen, so that frame's time is
  // kept and later frames don't overwrite it.
  double answeredAt = -1;
  // The five-second cap turns a missing event into a failed assertion instead of an endless loop.
  while (raised.empty() && engine().timeState().time < 5) {
    step();
    if (answeredAt < 0 && loader.loadedBytes() > 0) answeredAt = engine().timeState().time;
  }
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_GE(answeredAt, 0.25);
  // The tolerance absorbs rounding in summed frame times. Answer and end of wait are both noticed
  // only on frames, hence two frames of slack: bytes seen at 0.25 allow an event from 0.75 up to
  // two frames later.
  EXPECT_GE(raised[0].time - answeredAt, 0.5 - 1e-9);
  EXPECT_LT(raised[0].time - answeredAt, 0.5 + 2 * FRAME_STEP);
  EXPECT_EQ(raised[0].result.content, "[1,2]");
  EXPECT_EQ(raised[0].result.error, "");
  EXPECT_EQ(text(raised[0].result.bytes), "[1,2]");
  EXPECT_EQ(loader.loadedBytes(), 5u);
  // Enough extra time for a second event to show up if the routine raised twice.
  advance(2);
  EXPECT_EQ(raised.size(), 1u);
  EXPECT_EQ(http->sent().at(0).method, "GET");
}

TEST_F(ScriptedLoaderTest, FailuresComeWithAnErrorAndNoContent) {
  struct Case {
    ScriptedResponse response;
    std::string error;
    std::string bytes;
  };
  ScriptedResponse unreachable;
  unreachable.failure = "Failed to connect to 127.0.0.1 port 8443: Connection refused";
  const std::vector<Case> cases = {
      {answer("<h1>missing</h1>", 404), "HTTP/1.1 404 Not Found", "<h1>missing</h1>"},
      {answer("", 503), "HTTP/1.1 503 Service Unavailable", ""},
      {unreachable, unreachable.failure, ""},
  };
  for (const auto& c : cases) {
    // The vector belongs to the fixture, so results of the previous case have to go before the
    // size is checked again.
    raised.clear();
    http->respond(URL, c.response);
    HTTPLoader loader(URL);
    record(loader);
    host->startRoutine(loader.load());
    advance(2);
    ASSERT_EQ(raised.size(), 1u) << c.error;
    EXPECT_EQ(raised[0].result.content, "");
    EXPECT_EQ(raised[0].result.error, c.error);
    // An absent byte array would read as "<absent>", so an expected empty string means the bytes
    // are present but empty, even when no connection was made.
    EXPECT_EQ(text(raised[0].result.bytes), c.bytes);
  }
  EXPECT_TRUE(console().empty()) << "errors are only reported through the result";
}

// Whether anyone listens is asked when the answer is in, not when the load starts.
TEST_F(ScriptedLoaderTest, WithoutSubscribersTheRequestIsMadeAndNothingRaised) {
  http->respond(URL, answer("x", 200, 0.1));
  HTTPLoader loader(URL);
  int calls = 0;
  auto id = loader.LoadComplete.subscribe([&](HTTPLoader&, const HTTPLoader::HTTPResult&) { ++calls; });
  host->startRoutine(loader.load());
  step(2);
  // The handler leaves once the routine is under way, and well before the half-second wait after
  // the answer can end.
  loader.LoadComplete.unsubscribe(id);
  advance(2);
  EXPECT_EQ(http->sent().size(), 1u);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(console().empty());
}

TEST_F(ScriptedLoaderTest, FormDataMakesAPost) {
  http->respond(URL, answer("ok"));
  HTTPLoader loader(URL, {{"id", "7"}, {"name", "a b&c"}});
  record(loader);
  host->startRoutine(loader.load());
  advance(1);
  auto sent = http->sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].method, "POST");
  // A space becomes a plus sign, and the ampersand inside the value is escaped so it can't be
  // taken for the start of another field.
  EXPECT_EQ(sent[0].body, "id=7&name=a+b%26c");
  EXPECT_EQ(sent[0].contentType, "application/x-www-form-urlencoded");
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0].result.content, "ok");
}

TEST_F(ScriptedLoaderTest, ForceNoCacheAddsANumberFromOneTo9999) {
  EXPECT_EQ(HTTPLoader(URL).address(), URL);
  // The flag is static, so it applies to loaders constructed from here on, not to one instance.
  HTTPLoader::forceNoCache = true;
  struct Case {
    std::string address, separator;
  };
  // An address that already has a query gets an ampersand, a plain one a question mark. Both
  // separators are three characters long, which is the 3 used in the offsets below.
  for (const auto& c : {Case{"https://127.0.0.1/list.json", "?r="}, Case{"https://127.0.0.1/list.json?v=2", "&r="}}) {
    for (int i = 0; i < 200; ++i) {
      std::string address = HTTPLoader(c.address).address();
      ASSERT_EQ(address.substr(0, c.address.size() + 3), c.address + c.separator);
      std::string digits = address.substr(c.address.size() + 3);
      ASSERT_FALSE(digits.empty());
      ASSERT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << address;
      int n = std::stoi(digits);
      ASSERT_TRUE(n >= 1 && n <= 9999) << address;
      // Converting back and comparing rules out leading zeros: "0007" would come back as "7".
      EXPECT_EQ(std::to_string(n), digits);
    }
  }
}

TEST_F(ScriptedLoaderTest, DispatchEventHandsOverTheRequestAsItIs) {
  http->respond(URL, answer("<h1>missing</h1>", 404));
  HTTPLoader loader(URL);
  auto request = platform::net::WebRequest::get(URL);
  request->send();
  step(2);
  ASSERT_TRUE(request->isDone());

  loader.dispatchEvent(*request);
  EXPECT_TRUE(logged(LogType::WARNING, "HTTPLoeader will not dispatch event, no listeners!"));

  record(loader);
  // The body of the 404 is passed on as content here, whereas a load that fails the same way
  // raises empty content.
  loader.dispatchEvent(*request);
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0].result.content, "<h1>missing</h1>");
  EXPECT_EQ(raised[0].result.error, "HTTP/1.1 404 Not Found");
  EXPECT_EQ(text(raised[0].result.bytes), "<h1>missing</h1>");
}

TEST_F(ScriptedLoaderTest, ALoaderDroppedWhileLoadingEndsItsRoutineQuietly) {
  http->respond(URL, answer("late", 200, 1));
  int calls = 0;
  {
    // Held by pointer so that the end of the block destroys the loader while the host still owns
    // its running routine.
    auto loader = std::make_unique<HTTPLoader>(URL);
    loader->LoadComplete.subscribe([&](HTTPLoader&, const HTTPLoader::HTTPResult&) { ++calls; });
    host->startRoutine(loader->load());
    step(3);
    EXPECT_EQ(http->pendingCount(), 1u);
  }
  EXPECT_EQ(http->pendingCount(), 0u) << "its request goes with it";
  // Runs past 1.5 seconds, when the one-second answer plus the half-second wait would have raised
  // the event.
  advance(3);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(messages(LogType::EXCEPTION).empty());
}

// A server that takes the connection and then stalls is given up on, at the handshake or later.
TEST_F(LoopbackLoaderTest, ServersThatStopTalkingAreGivenUpOn) {
  // Short limits let both stalls end well within the fifteen seconds waitForEvent allows.
  useSettings(R"({"httpLoader": {"connectTimeout": 1, "lowSpeedTime": 1}})");
  certificate.writePem(tempDir() / "trust.pem");
  useTransport({(tempDir() / "trust.pem").string()});

  nettest::SilentServer silent;
  // Let go however the test ends, so the server can stop.
  auto released = std::make_shared<std::atomic<bool>>(false);
  // A local object is destroyed before TearDown resets the server, so the handler is already free
  // to return by then. The handler holds its own reference to the flag, which therefore outlives
  // this test body.
  struct Release {
    std::shared_ptr<std::atomic<bool>> flag;
    ~Release() { *flag = true; }
  } release{released};
  serveTls();
  server->http().Get("/stall", [released](const httplib::Request&, httplib::Response& res) {
    // The handler also gives up by itself after ten seconds.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!*released && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    res.set_content("too late", "text/plain");
  });
  server->start();

  struct Case {
    std::string url, error;
  };
  // The silent server stalls the handshake and yields a timeout. The other completes it and then
  // sends nothing, which the low-speed limit catches.
  for (const auto& c :
       {Case{silent.url("/list.json", "https"), "timeout"}, Case{server->url("/stall", "https"), "too slow"}}) {
    raised.clear();
    HTTPLoader loader(c.url);
    record(loader);
    host->startRoutine(loader.load());
    ASSERT_TRUE(waitForEvent()) << c.url;
    EXPECT_EQ(raised[0].result.content, "");
    EXPECT_NE(raised[0].result.error.find(c.error), std::string::npos) << raised[0].result.error;
  }
}
