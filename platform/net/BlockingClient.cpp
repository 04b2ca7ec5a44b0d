#include "platform/net/BlockingClient.h"

#include <mutex>

#include "platform/core/Statics.h"
#include "platform/net/CurlBlockingTransport.h"

namespace platform::net {

namespace {

struct State {
  std::mutex mutex;
  std::shared_ptr<BlockingTransport> transport;
};

State& state() {
  static State s;
  return s;
}

StaticReset resetTransport{[] { BlockingClient::setTransport(nullptr); }};

std::shared_ptr<BlockingTransport> transport() {
  std::lock_guard lock(state().mutex);
  if (!state().transport) state().transport = std::make_shared<CurlBlockingTransport>();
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
  return transport()->get(url, timeout, allowed);
}

void BlockingClient::setTransport(std::shared_ptr<BlockingTransport> transport) {
  std::lock_guard lock(state().mutex);
  state().transport = std::move(transport);
}

}  // namespace platform::net
