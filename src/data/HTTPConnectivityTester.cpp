/*
 * Finds out whether an address answers by running a blocking GET on a new thread for each DoTest
 * routine. run stores CONNECTED or NOT_CONNECTED in the atomic result and then raises
 * TestComplete, so subscribers are called on the probe thread. The thread handles sit in one list
 * shared by all testers, guarded by a mutex, until JoinProbeThreads empties it.
 */
#include "src/data/HTTPConnectivityTester.h"

#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/Statics.h"
#include "platform/net/BlockingClient.h"

namespace data {

namespace {
std::mutex threadsMutex;
std::vector<std::thread>& probeThreads() {
  static std::vector<std::thread> threads;
  return threads;
}
platform::StaticReset joinProbes{[] { HTTPConnectivityTester::JoinProbeThreads(); }};
}  // namespace

const char* connectivityStatusName(ConnectivityStatus status) {
  switch (status) {
    case ConnectivityStatus::NOT_CHECKED: return "NOT_CHECKED";
    case ConnectivityStatus::CHECKING: return "CHECKING";
    case ConnectivityStatus::CONNECTED: return "CONNECTED";
    case ConnectivityStatus::NOT_CONNECTED: return "NOT_CONNECTED";
  }
  return "NOT_CHECKED";
}

HTTPConnectivityTester::HTTPConnectivityTester(std::string url, bool IsAuthorititive)
    : url_(std::move(url)), isAuthorititive_(IsAuthorititive) {}

// shared_from_this throws std::bad_weak_ptr unless a shared_ptr owns the tester.
platform::Routine HTTPConnectivityTester::DoTest() {
  // The thread holds the probe, so an answer after the checker is gone lands in live memory.
  auto self = shared_from_this();
  {
    std::lock_guard lock(threadsMutex);
    probeThreads().emplace_back([self] { self->run(); });
  }
  co_yield nullptr;
}

void HTTPConnectivityTester::run() {
  // Three of the public checks are plain http; a probe only learns whether an answer comes.
  auto response = platform::net::BlockingClient::get(url_, std::chrono::milliseconds(TIMEOUT), "http,https");
  // A status such as 302 counts as an answer, while 404 or 503 does not; a 503 without an error
  // text is logged as "HTTP status 503".
  if (response.succeeded() && response.status < 400) {
    OnTestComplete(ConnectivityStatus::CONNECTED);
    return;
  }
  // Ended by quitting: not a finding about the network.
  if (platform::net::BlockingClient::isShutDown()) {
    OnTestComplete(ConnectivityStatus::NOT_CONNECTED);
    return;
  }
  std::string error = response.error;
  if (error.empty() && response.status >= 400) error = "HTTP status " + std::to_string(response.status);
  platform::Console::error("Test for " + url_ + " failed!" + error);
  OnTestComplete(ConnectivityStatus::NOT_CONNECTED);
}

void HTTPConnectivityTester::OnTestComplete(ConnectivityStatus status) {
  // Stored before the event, so a handler that calls Result() sees the final status.
  result_ = status;
  TestComplete.raise(*this);
}

void HTTPConnectivityTester::StopProbes() {
  platform::net::BlockingClient::shutDown();
  JoinProbeThreads();
}

void HTTPConnectivityTester::JoinProbeThreads() {
  std::vector<std::thread> threads;
  {
    // The list is swapped out under the lock and joined without it, so DoTest can add a thread
    // meanwhile.
    std::lock_guard lock(threadsMutex);
    threads.swap(probeThreads());
  }
  for (auto& t : threads)
    if (t.joinable()) t.join();
}

}  // namespace data
