/*
 * Exercises WebRequest from send to result through the libcurl transport, against a local server,
 * silent sockets and real files. The server answers on its own threads, while the requests advance
 * as the tests step frames, mostly through finish(). A request ends with a result, an error text
 * and whatever body it received, and the tests check these together. Some failures are already
 * settled inside send(), and those tests look at the request without stepping. Plain http has to
 * be allowed for each request, which plainGet does.
 */
#include <fstream>
#include <sstream>

#include "NetTest.h"
#include "platform/core/SceneObject.h"
#include "platform/net/FileUrl.h"
#include "platform/net/WebRequest.h"

using namespace platform;
using namespace platform::net;
using namespace nettest;
using namespace std::chrono_literals;

namespace {

class WebRequestTest : public NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    auto& http = server.http();
    http.Get("/hello",
             [](const httplib::Request&, httplib::Response& res) { res.set_content("hello world", "text/plain"); });
    http.Get("/binary", [](const httplib::Request&, httplib::Response& res) {
      // The explicit length 6 is needed because the data starts with a zero byte. The literal is
      // split because a, b and c are hex digits and would otherwise be read as part of \xFF.
      res.set_content(std::string("\0\x01\xFF"
                                  "abc",
                                  6),
                      "application/octet-stream");
    });
    // The number in the path becomes the status, so "/status/404" answers 404 with "page for 404".
    // A 204 answer has no body, so none is set.
    http.Get("/status/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      if (res.status != 204) res.set_content("page for " + std::string(req.matches[1]), "text/plain");
    });
    http.Get("/echo-header", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("X-Token"), "text/plain");
    });
    http.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      // Returns type and body joined by "|", so one comparison covers both.
      res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
    });
    http.Get("/old",
             [this](const httplib::Request&, httplib::Response& res) { res.set_redirect(server.url("/hello")); });
    http.Get("/to-file",
             [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
    http.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      // Longer than the 3.5 s bound of the time-out test, so waiting for this answer would fail
      // it.
      std::this_thread::sleep_for(4s);
      res.set_content("late", "text/plain");
    });
    http.Get("/slowish", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(1500ms);
      res.set_content("late", "text/plain");
    });
    server.start();
  }

  // Destroyed after TearDown has run, so the client's connections are already closed when the
  // server stops.
  LoopbackServer server;
};

// A component whose routine sends a request, waits for it, and notes the body and the frame in
// which it resumed.
struct Fetcher : Component {
  std::shared_ptr<WebRequest> request;
  std::string body;
  uint64_t doneFrame = 0;
  Routine fetch() {
    // Suspends the routine until the request is done; the lines below can then read the finished
    // answer.
    co_yield request->send();
    body = request->text();
    doneFrame = Time::frameCount();
  }
};

}  // namespace

TEST_F(WebRequestTest, AGetDeliversTheBodyAsTextAndBytes) {
  auto request = plainGet(server.url("/hello"));
  EXPECT_FALSE(request->isSent());
  request->send();
  EXPECT_TRUE(request->isSent());
  // Sending only starts the request; it completes in the frames that finish() steps.
  EXPECT_FALSE(request->isDone());
  EXPECT_EQ(request->result(), WebRequestResult::IN_PROGRESS);
  ASSERT_TRUE(finish(request));
  EXPECT_EQ(request->result(), WebRequestResult::SUCCESS);
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(request->text(), "hello world");
  EXPECT_EQ(request->downloadedBytes(), 11u);

  auto binary = plainGet(server.url("/binary"));
  binary->send();
  ASSERT_TRUE(finish(binary));
  auto bytes = binary->data();
  // The zero byte and 0xFF must survive, so the bytes are compared one by one rather than as text.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), (std::vector<uint8_t>{0, 1, 0xFF, 'a', 'b', 'c'}));
}

TEST_F(WebRequestTest, ErrorStatusesAreProtocolErrorsThatKeepTheirPage) {
  struct Case {
    int status;
    WebRequestResult result;
    const char* error;
  };
  // 299 has no standard reason phrase but lies in the 2xx range, so it counts as success, like 204
  // with its empty body.
  const Case cases[] = {
      {404, WebRequestResult::PROTOCOL_ERROR, "HTTP/1.1 404 Not Found"},
      {500, WebRequestResult::PROTOCOL_ERROR, "HTTP/1.1 500 Internal Server Error"},
      {400, WebRequestResult::PROTOCOL_ERROR, "HTTP/1.1 400 Bad Request"},
      {204, WebRequestResult::SUCCESS, ""},
      {299, WebRequestResult::SUCCESS, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    auto request = plainGet(server.url("/status/" + std::to_string(c.status)));
    request->send();
    ASSERT_TRUE(finish(request));
    EXPECT_EQ(request->result(), c.result);
    EXPECT_EQ(request->responseCode(), c.status);
    EXPECT_EQ(request->error(), c.error);
    EXPECT_EQ(request->text(), c.status == 204 ? "" : "page for " + std::to_string(c.status));
  }
  EXPECT_STREQ(webRequestResultName(WebRequestResult::PROTOCOL_ERROR), "PROTOCOL_ERROR");
}

TEST_F(WebRequestTest, HeadersAndPostBodiesReachTheServer) {
  auto withHeader = plainGet(server.url("/echo-header"));
  withHeader->setRequestHeader("X-Token", "abc 123");
  withHeader->send();
  ASSERT_TRUE(finish(withHeader));
  EXPECT_EQ(withHeader->text(), "abc 123");

  // Form encoding differs from escapeDataString: the space becomes "+", not "%20". "+/=" turns
  // into "%2B%2F%3D", U+0219 into its two UTF-8 bytes "%C8%99", and an empty value keeps its "=".
  auto form =
      WebRequest::post(server.url("/echo"), FormFields{{"a", "1"}, {"b", "two words"}, {"c", "+/="}, {"\u0219", ""}});
  form->setAllowedProtocols("http");
  form->send();
  ASSERT_TRUE(finish(form));
  EXPECT_EQ(form->text(), "application/x-www-form-urlencoded|a=1&b=two+words&c=%2B%2F%3D&%C8%99=");

  // Big enough that libcurl would otherwise wait for "100 Continue".
  std::string body(50000, 'x');
  // The line break checks that the body, 50006 bytes in all, arrives unchanged.
  body += "\r\n;end";
  auto raw = WebRequest::post(server.url("/echo"), body, "text/plain");
  raw->setAllowedProtocols("http");
  raw->send();
  // The shorter limit makes a stalled upload fail here instead of using the default 15 s.
  ASSERT_TRUE(finish(raw, 5s));
  EXPECT_EQ(raw->text(), "text/plain|" + body);
}

TEST_F(WebRequestTest, RedirectsAreFollowedButNeverIntoLocalFiles) {
  auto moved = plainGet(server.url("/old"));
  moved->send();
  ASSERT_TRUE(finish(moved));
  EXPECT_EQ(moved->result(), WebRequestResult::SUCCESS);
  EXPECT_EQ(moved->text(), "hello world");

  auto toFile = WebRequest::get(server.url("/to-file"));
  // The caller allows file addresses, and the redirect into one is still refused: the list covers
  // the address asked for, not where a server may send the request.
  toFile->setAllowedProtocols("http,file");
  toFile->send();
  ASSERT_TRUE(finish(toFile));
  EXPECT_EQ(toFile->result(), WebRequestResult::CONNECTION_ERROR);
  EXPECT_EQ(toFile->text(), "") << toFile->error();
}

TEST_F(WebRequestTest, TimeOutsEndRequestsThatGetNoAnswerInTime) {
  SilentServer silent;
  auto start = std::chrono::steady_clock::now();
  auto never = plainGet(silent.url("/"));
  never->setTimeout(1);
  never->send();
  auto slow = plainGet(server.url("/slow"));
  slow->setTimeout(1);
  slow->send();
  // Both requests were sent before this wait, and stepping for one also moves the other. Their 1 s
  // limits therefore run side by side.
  ASSERT_TRUE(finish(never, 10s));
  ASSERT_TRUE(finish(slow, 10s));
  auto took = std::chrono::steady_clock::now() - start;
  EXPECT_GE(took, 900ms);
  EXPECT_LT(took, 3500ms) << "both ran at once and neither waited for the slow answer";
  for (auto& r : {never, slow}) {
    EXPECT_EQ(r->result(), WebRequestResult::CONNECTION_ERROR);
    EXPECT_NE(r->error().find("timed out"), std::string::npos) << r->error();
  }

  // Answers after 1.5 s, longer than the limit used above, to show that a request without a
  // time-out keeps waiting.
  auto patient = plainGet(server.url("/slowish"));
  patient->send();  // no time-out
  ASSERT_TRUE(finish(patient, 10s));
  EXPECT_EQ(patient->text(), "late");
}

TEST_F(WebRequestTest, UnreachableServersAndRefusedSchemesAreConnectionErrors) {
  auto refused = plainGet("http://127.0.0.1:" + std::to_string(closedPort()) + "/");
  refused->send();
  ASSERT_TRUE(finish(refused));
  EXPECT_EQ(refused->result(), WebRequestResult::CONNECTION_ERROR);
  EXPECT_NE(refused->error().find("127.0.0.1"), std::string::npos) << refused->error();

  auto plain = WebRequest::get(server.url("/hello"));
  plain->send();
  // The refusal is settled inside send(), with no frame stepped, and the transport has nothing
  // active afterwards.
  EXPECT_TRUE(plain->isDone()) << "http is not allowed unless asked for";
  EXPECT_EQ(plain->result(), WebRequestResult::CONNECTION_ERROR);
  EXPECT_EQ(plain->error(), "Protocol \"http\" not supported or disabled in libcurl");
  EXPECT_EQ(transport().activeCount(), 0u);

  auto r = WebRequest::get("gopher://127.0.0.1/");
  // Bad settings throw at the setter, before anything is sent. A line break in a header value is
  // refused because it would begin a second header.
  EXPECT_THROW(r->setAllowedProtocols("gopher"), std::invalid_argument);
  EXPECT_THROW(r->setAllowedProtocols(""), std::invalid_argument);
  EXPECT_THROW(r->setRequestHeader("X-Bad", "a\r\nInjected: yes"), std::invalid_argument);
  EXPECT_THROW(r->setRequestHeader("Bad Name", "x"), std::invalid_argument);
  EXPECT_THROW(r->setTimeout(-1), std::invalid_argument);
}

TEST_F(WebRequestTest, FileAddressesReadTheStreamingAssets) {
  // The second name holds characters with a meaning in addresses: unescaped, "#" would start a
  // fragment, "?" a query, and "%41" would be decoded to "A".
  for (const char* name : {"logo.mp4", "lec\u021Bia 1 #2?x=%41.mp4"}) {
    SCOPED_TRACE(name);
    auto file = tempDir() / name;
    std::ofstream(file, std::ios::binary) << "not really a movie";
    auto request = WebRequest::get(fileUrl(file));
    request->send();
    ASSERT_TRUE(finish(request));
    EXPECT_EQ(request->result(), WebRequestResult::SUCCESS) << request->error();
    EXPECT_EQ(request->text(), "not really a movie");
  }
  // Slashes stay as separators, and the third one after "file:" is the start of the absolute path.
  EXPECT_EQ(fileUrl("/a b/c#d"), "file:///a%20b/c%23d");

  auto missing = WebRequest::get(fileUrl(tempDir() / "nothing.mp4"));
  missing->send();
  ASSERT_TRUE(finish(missing));
  EXPECT_EQ(missing->result(), WebRequestResult::CONNECTION_ERROR);
  EXPECT_FALSE(missing->error().empty());
}

TEST_F(WebRequestTest, ADownloadCanGoIntoAFile) {
  auto target = tempDir() / "copy.bin";
  auto request = plainGet(server.url("/binary"));
  request->setDownloadFile(target);
  request->send();
  ASSERT_TRUE(finish(request));
  EXPECT_EQ(request->result(), WebRequestResult::SUCCESS);
  // The body went to the file, so the request holds no text, but the byte count still reports all
  // 6.
  EXPECT_EQ(request->text(), "");
  EXPECT_EQ(request->downloadedBytes(), 6u);
  std::ifstream in(target, std::ios::binary);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), std::string("\0\x01\xFF"
                                   "abc",
                                   6));

  auto nowhere = plainGet(server.url("/binary"));
  // The folder does not exist, so the file cannot be opened; the request ends inside send() with
  // an error that names the file.
  nowhere->setDownloadFile(tempDir() / "missing" / "copy.bin");
  nowhere->send();
  EXPECT_TRUE(nowhere->isDone());
  EXPECT_EQ(nowhere->result(), WebRequestResult::DATA_PROCESSING_ERROR);
  EXPECT_NE(nowhere->error().find("copy.bin"), std::string::npos);
}

TEST_F(WebRequestTest, AbortDisposeAndMisuse) {
  SilentServer silent;
  auto request = plainGet(silent.url("/"));
  request->send();
  // A few frames put the request in flight, so the abort has an active transfer to remove from the
  // transport.
  step(3);
  EXPECT_EQ(transport().activeCount(), 1u);
  request->abort();
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->result(), WebRequestResult::CONNECTION_ERROR);
  EXPECT_EQ(request->error(), "Request aborted");
  EXPECT_EQ(transport().activeCount(), 0u);
  // A request is good for one send: once ended, it can be neither sent again nor changed.
  EXPECT_THROW(request->send(), std::runtime_error);
  EXPECT_THROW(request->setTimeout(3), std::runtime_error);

  auto done = plainGet(server.url("/hello"));
  done->send();
  ASSERT_TRUE(finish(done));
  // Disposing drops the body but keeps the result. Disposing before the send, as below, makes the
  // send throw.
  done->dispose();
  EXPECT_EQ(done->text(), "");
  EXPECT_EQ(done->result(), WebRequestResult::SUCCESS);

  auto unsent = plainGet(server.url("/hello"));
  unsent->dispose();
  EXPECT_THROW(unsent->send(), std::runtime_error);
}

TEST_F(WebRequestTest, ReplacingTheTransportAbortsWhatWasInFlight) {
  SilentServer silent;
  auto request = plainGet(silent.url("/"));
  request->send();
  step();
  // Installing another transport ends the open request at once, with no further frame, and with
  // the same text as abort().
  useTransport({});
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->error(), "Request aborted");
}

TEST_F(WebRequestTest, ARoutineWaitsForTheAnswer) {
  auto& fetcher = object().addComponent<Fetcher>();
  fetcher.request = plainGet(server.url("/hello"));
  fetcher.startRoutine(fetcher.fetch());
  ASSERT_TRUE(finish(fetcher.request));
  EXPECT_EQ(fetcher.body, "hello world");
  // finish() returns right after the step that completes the request, so the frame count is still
  // that of the answer.
  EXPECT_EQ(fetcher.doneFrame, Time::frameCount()) << "resumed in the frame the answer was polled";
}
