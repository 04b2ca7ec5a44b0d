/*
 * Checks that the shared certificate handler manager leaves requests without a handler, so that
 * validation rests with the transport. A loopback TLS server with a self-signed certificate is
 * loaded twice, first with an empty certificate list and then with its own PEM file in that list.
 */
#include <gtest/gtest.h>

#include "HTTPLoaderFixture.h"
#include "src/data/CertHandlerManager.h"

using data::CertHandlerManager;
using data::HTTPLoader;

namespace {

class CertificateTest : public LoopbackLoaderTest {
 protected:
  void serveHello() {
    serveTls();
    server->http().Get("/hello",
                       [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
    server->start();
  }
  // Returns the newest recorded event, or a placeholder error when none came. Clear raised before
  // a second load, or an old result could pass for the new one.
  Raised load() {
    HTTPLoader loader(server->url("/hello", "https"));
    record(loader);
    host->startRoutine(loader.load());
    EXPECT_TRUE(waitForEvent());
    return raised.empty() ? Raised{0, {"", "<nothing raised>", std::nullopt}} : raised.back();
  }
};

}  // namespace

TEST_F(CertificateTest, TheManagerAddsNoHandlerOfItsOwn) {
  EXPECT_EQ(CertHandlerManager::Instance().GetCertificateHandler(), nullptr);
  EXPECT_EQ(&CertHandlerManager::Instance(), &CertHandlerManager::Instance());
  auto request = platform::net::WebRequest::get("https://127.0.0.1/");
  CertHandlerManager::ApplyCertHandler(*request);
  EXPECT_EQ(request->certificateHandler(), nullptr);
}

TEST_F(CertificateTest, ASelfSignedServerIsRefusedByDefault) {
  useTransport({});
  serveHello();
  auto refused = load();
  EXPECT_EQ(refused.result.content, "");
  EXPECT_NE(refused.result.error.find("certificate"), std::string::npos) << refused.result.error;

  // The same server once its certificate is trusted: the refusal was the validation's.
  raised.clear();
  // The server keeps running and just the transport is replaced, so the PEM file is the one
  // difference between the two loads.
  certificate.writePem(tempDir() / "trust.pem");
  useTransport({(tempDir() / "trust.pem").string()});
  auto trusted = load();
  EXPECT_EQ(trusted.result.error, "");
  EXPECT_EQ(trusted.result.content, "hello");
}
