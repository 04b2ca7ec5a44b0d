#pragma once

#include <chrono>
#include <memory>

#include "LoopbackServer.h"
#include "platform/net/CurlWebTransport.h"
#include "platform/net/WebRequest.h"
#include "platform/net/WebRequestService.h"
#include "platform/testing/EngineTest.h"

namespace nettest {

// The engine fixture with libcurl as the transport; frames are stepped as sockets become ready.
class NetTest : public platform::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    useTransport({});
  }
  // Closing libcurl's kept-alive connections first lets the servers stop at once.
  void TearDown() override {
    engine().service<platform::net::WebRequestService>().setTransport(nullptr);
    transport_.reset();
    EngineTest::TearDown();
  }
  void useTransport(platform::net::CurlSettings settings) {
    transport_ = std::make_shared<platform::net::CurlWebTransport>(std::move(settings));
    engine().service<platform::net::WebRequestService>().setTransport(transport_);
  }
  platform::net::CurlWebTransport& transport() { return *transport_; }

  // Steps frames until the request is done or `limit` of real time has passed.
  bool finish(const std::shared_ptr<platform::net::WebRequest>& request,
              std::chrono::milliseconds limit = std::chrono::seconds(15)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!request->isDone() && std::chrono::steady_clock::now() < deadline) {
      transport_->waitForActivity(std::chrono::milliseconds(20));
      step();
    }
    return request->isDone();
  }

  static std::shared_ptr<platform::net::WebRequest> plainGet(const std::string& url) {
    auto r = platform::net::WebRequest::get(url);
    r->setAllowedProtocols("http");
    return r;
  }

 private:
  std::shared_ptr<platform::net::CurlWebTransport> transport_;
};

}  // namespace nettest
