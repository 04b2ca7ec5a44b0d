#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "src/data/IConnectivityTest.h"

namespace data {

// Probes one address with a blocking GET on a thread of its own.
class HTTPConnectivityTester : public IConnectivityTest, public std::enable_shared_from_this<HTTPConnectivityTester> {
 public:
  static constexpr int TIMEOUT = 10000;  // milliseconds

  HTTPConnectivityTester(std::string url, bool IsAuthorititive);

  bool IsAuthorititive() const override { return isAuthorititive_; }
  ConnectivityStatus Result() const override { return result_.load(); }
  // The first step starts the request's thread; the second ends the routine.
  platform::Routine DoTest() override;
  void OnTestComplete(ConnectivityStatus status);
  const std::string& url() const { return url_; }

  // Waits for every probe thread still running.
  static void JoinProbeThreads();
  // Ends the probes in flight and waits for their threads; called when the app quits, so that a
  // probe that never answers cannot hold the exit.
  static void StopProbes();

 private:
  void run();

  std::string url_;
  bool isAuthorititive_;
  std::atomic<ConnectivityStatus> result_{ConnectivityStatus::NOT_CHECKED};
};

}  // namespace data
