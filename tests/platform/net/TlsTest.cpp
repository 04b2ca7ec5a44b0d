/*
 * Checks certificate validation over real TLS connections on loopback, for WebRequest and for the
 * blocking client. Certificates are made on the spot, and a test that wants one trusted writes its
 * authority to a PEM file and gives that file to a new transport. Standard validation decides
 * first; a CertificateHandler is a further check that can refuse a connection but not rescue one.
 */
#include <atomic>

#include "NetTest.h"
#include "platform/net/BlockingClient.h"
#include "platform/net/CurlBlockingTransport.h"

using namespace platform;
using namespace platform::net;
using namespace nettest;
using namespace std::chrono_literals;

namespace {

// Gives a fixed answer and keeps what it was asked: the number of calls and the latest
// certificate.
class RecordingHandler : public CertificateHandler {
 public:
  explicit RecordingHandler(bool answer) : answer_(answer) {}
  bool validateCertificate(std::span<const std::uint8_t> der) override {
    ++calls;
    // Copies the bytes, because a span does not own what it points to.
    seen.assign(der.begin(), der.end());
    return answer_;
  }
  std::atomic<int> calls{0};
  std::vector<unsigned char> seen;

 private:
  bool answer_;
};

void serveHello(LoopbackServer& server) {
  server.http().Get("/hello",
                    [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
  server.start();
}

class TlsTest : public NetTest {};

}  // namespace

TEST_F(TlsTest, ASelfSignedServerIsRejectedByTheDefaultValidation) {
  // The names match the address asked for, so the missing trust in the signer is what makes
  // validation fail.
  auto self = makeCertificate("127.0.0.1", "IP:127.0.0.1,DNS:localhost");
  LoopbackServer server(makeTlsServer(self));
  serveHello(server);

  auto request = WebRequest::get(server.url("/hello", "https"));
  request->send();
  ASSERT_TRUE(finish(request));
  EXPECT_EQ(request->result(), WebRequestResult::CONNECTION_ERROR);
  EXPECT_NE(request->error().find("certificate"), std::string::npos) << request->error();
  EXPECT_EQ(request->text(), "");

  // A handler cannot accept what the standard validation refused; it is not even asked.
  auto handler = std::make_shared<RecordingHandler>(true);
  auto withHandler = WebRequest::get(server.url("/hello", "https"));
  withHandler->setCertificateHandler(handler);
  withHandler->send();
  ASSERT_TRUE(finish(withHandler));
  EXPECT_EQ(withHandler->result(), WebRequestResult::CONNECTION_ERROR);
  EXPECT_EQ(handler->calls, 0);

  auto blocking = BlockingClient::get(server.url("/hello", "https"), 5s);
  EXPECT_EQ(blocking.result, WebRequestResult::CONNECTION_ERROR);
  EXPECT_NE(blocking.error.find("certificate"), std::string::npos) << blocking.error;
}

TEST_F(TlsTest, ATrustedChainPassesAndTheHandlerCanStillRefuseIt) {
  // The authority signs the leaf and its own certificate becomes the CA bundle. The server
  // presents just the leaf, which the client can then trace to the bundle.
  auto authority = makeCertificate("Test Root", "", nullptr, true);
  auto leaf = makeCertificate("127.0.0.1", "IP:127.0.0.1", &authority);
  auto bundle = tempDir() / "ca.pem";
  authority.writePem(bundle);
  // The bundle belongs to the transport's settings, so the transport is replaced before the first
  // request.
  useTransport({bundle.string()});
  LoopbackServer server(makeTlsServer(leaf));
  serveHello(server);

  auto plain = WebRequest::get(server.url("/hello", "https"));
  plain->send();
  ASSERT_TRUE(finish(plain));
  EXPECT_EQ(plain->result(), WebRequestResult::SUCCESS) << plain->error();
  EXPECT_EQ(plain->text(), "secret");

  // The handler says no to a chain that has just passed, so this failure is its doing; no body may
  // reach the caller.
  auto refusing = std::make_shared<RecordingHandler>(false);
  auto refused = WebRequest::get(server.url("/hello", "https"));
  refused->setCertificateHandler(refusing);
  refused->send();
  ASSERT_TRUE(finish(refused));
  EXPECT_EQ(refused->result(), WebRequestResult::CONNECTION_ERROR);
  EXPECT_EQ(refused->text(), "");
  EXPECT_EQ(refusing->calls, 1) << "asked although a connection to the same server was open";
  EXPECT_EQ(refusing->seen, leaf.der()) << "about the server's own certificate";

  auto accepting = std::make_shared<RecordingHandler>(true);
  auto accepted = WebRequest::get(server.url("/hello", "https"));
  accepted->setCertificateHandler(accepting);
  accepted->send();
  ASSERT_TRUE(finish(accepted));
  EXPECT_EQ(accepted->text(), "secret");
  EXPECT_EQ(accepting->calls, 1);

  // This transport is built directly and does not share the fixture's settings, so it needs the
  // bundle as well.
  CurlBlockingTransport blocking({bundle.string()});
  auto answer = blocking.get(server.url("/hello", "https"), 5s, "https");
  EXPECT_EQ(answer.result, WebRequestResult::SUCCESS) << answer.error;
  EXPECT_EQ(answer.body, "secret");
  // The server is a local object: its destructor joins the server thread before TearDown would
  // drop the transport.
  useTransport({});  // drops the kept-alive connection, so the server stops at once
}

TEST_F(TlsTest, ATrustedCertificateForAnotherHostIsRejected) {
  auto authority = makeCertificate("Test Root", "", nullptr, true);
  // Signed by the trusted authority but valid for another name, while the request goes to
  // 127.0.0.1. Only the host name check can fail here.
  auto elsewhere = makeCertificate("other.invalid", "DNS:other.invalid", &authority);
  auto bundle = tempDir() / "ca.pem";
  authority.writePem(bundle);
  useTransport({bundle.string()});
  LoopbackServer server(makeTlsServer(elsewhere));
  serveHello(server);

  // Would accept if asked, yet the request must still fail.
  auto handler = std::make_shared<RecordingHandler>(true);
  auto request = WebRequest::get(server.url("/hello", "https"));
  request->setCertificateHandler(handler);
  request->send();
  ASSERT_TRUE(finish(request));
  EXPECT_EQ(request->result(), WebRequestResult::CONNECTION_ERROR);
  EXPECT_NE(request->error().find("127.0.0.1"), std::string::npos) << request->error();
  EXPECT_EQ(request->text(), "");
}
