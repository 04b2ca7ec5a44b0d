#pragma once

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/config/Config.h"
#include "platform/core/Component.h"
#include "platform/net/CurlWebTransport.h"
#include "platform/net/WebRequestService.h"
#include "platform/testing/storage/StorageTest.h"
#include "src/data/HTTPLoader.h"
#include "tests/platform/net/LoopbackServer.h"

// Runs the loaders' routines.
struct LoaderHost : platform::Component {};

// What a loader raised, and when (scaled time).
struct Raised {
  double time;
  data::HTTPLoader::HTTPResult result;
};

class LoaderTest : public platform::testing::StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    host = &object("Host").addComponent<LoaderHost>();
  }

  void useSettings(const std::string& json) {
    auto file = tempDir() / "workbook.json";
    std::ofstream(file) << json;
    platform::config::Config::loadFrom(file);
  }

  void record(data::HTTPLoader& loader) {
    loader.LoadComplete.subscribe([this](data::HTTPLoader&, const data::HTTPLoader::HTTPResult& result) {
      raised.push_back({engine().timeState().time, result});
    });
  }

  static std::string text(const std::optional<std::vector<std::uint8_t>>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<absent>";
  }

  LoaderHost* host = nullptr;
  std::vector<Raised> raised;
};

// libcurl as the transport, against servers on loopback.
class LoopbackLoaderTest : public LoaderTest {
 protected:
  void serveTls() { server = std::make_unique<nettest::LoopbackServer>(nettest::makeTlsServer(certificate)); }
  void useTransport(platform::net::CurlSettings settings) {
    transport = std::make_shared<platform::net::CurlWebTransport>(std::move(settings));
    engine().service<platform::net::WebRequestService>().setTransport(transport);
  }
  // libcurl's kept-alive connections go first, so the server stops at once.
  void TearDown() override {
    engine().service<platform::net::WebRequestService>().setTransport(nullptr);
    transport.reset();
    server.reset();
    LoaderTest::TearDown();
  }

  // Steps frames as sockets become ready, until something is raised or `limit` of real time passed.
  bool waitForEvent(std::chrono::milliseconds limit = std::chrono::seconds(15)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (raised.empty() && std::chrono::steady_clock::now() < deadline) {
      if (transport) transport->waitForActivity(std::chrono::milliseconds(20));
      step();
    }
    return !raised.empty();
  }

  // Self-signed: trusted only where a test names it as the trust store.
  nettest::Certificate certificate = nettest::makeCertificate("127.0.0.1", "IP:127.0.0.1");
  std::unique_ptr<nettest::LoopbackServer> server;
  std::shared_ptr<platform::net::CurlWebTransport> transport;
};
