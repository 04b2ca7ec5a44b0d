/*
 * Runs blocking GETs through one process-wide transport, made on first use unless setTransport put
 * one in. The shared State keeps the transport under a mutex and the shut-down flag as an atomic.
 * get checks the protocol, then the flag, then hands the call over.
 */
#include "platform/net/BlockingClient.h"

#include <atomic>
#include <mutex>

#include "platform/core/Statics.h"
#include "platform/net/CurlBlockingTransport.h"

namespace platform::net {

namespace {

struct State {
  std::mutex mutex;
  std::shared_ptr<BlockingTransport> transport;
  std::atomic<bool> shutDown{false};
};

State& state() {
  static State s;
  return s;
}

StaticReset resetTransport{[] {
  // The transport goes before the flag is lowered: a CurlBlockingTransport stays aborted for good,
  // so a get let through again must not find the old one.
  BlockingClient::setTransport(nullptr);
  state().shutDown = false;
}};

HttpResponse aborted() {
  HttpResponse response;
  response.result = WebRequestResult::CONNECTION_ERROR;
  response.error = BlockingClient::ABORTED_TEXT;
  return response;
}

std::shared_ptr<BlockingTransport> transport() {
  std::lock_guard lock(state().mutex);
  if (!state().transport) state().transport = std::make_shared<CurlBlockingTransport>();
  // The shared copy keeps the transport alive through a get even if setTransport replaces it
  // meanwhile, and the transfer runs without the lock.
  return state().transport;
}

}  // namespace

HttpResponse BlockingClient::get(const std::string& url, std::chrono::milliseconds timeout,
                                 std::string_view protocols) {
  std::string allowed = normalizeProtocols(protocols);
  std::string scheme = urlScheme(url);
  if (!protocolAllowed(scheme, allowed)) {
    HttpResponse refused;
    refused.result = WebRequestResult::CONNECTION_ERROR;
    refused.error = protocolRefusedText(scheme);
    return refused;
  }
  if (state().shutDown) return aborted();
  auto carrier = transport();
  // A shut-down between the check and the transfer is the transport's to catch.
  return carrier->get(url, timeout, allowed);
}

void BlockingClient::shutDown() {
  // The flag goes up before the transport is fetched, so one set at the same moment is aborted
  // here or in setTransport.
  state().shutDown = true;
  transport()->abortAll();
}

bool BlockingClient::isShutDown() { return state().shutDown; }

void BlockingClient::setTransport(std::shared_ptr<BlockingTransport> transport) {
  std::lock_guard lock(state().mutex);
  state().transport = std::move(transport);
  if (state().shutDown && state().transport) state().transport->abortAll();
}

}  // namespace platform::net
