#include "platform/net/WebRequestService.h"

#include "platform/net/CurlWebTransport.h"

namespace platform::net {

WebRequestService::WebRequestService(Engine& engine) : engine_(engine) {
  hook_ = engine_.addFrameHook(
      FramePhase::INPUT,
      [this] {
        if (transport_) transport_->poll();
      },
      POLL_ORDER);
}

WebRequestService::~WebRequestService() { engine_.removeFrameHook(hook_); }

std::shared_ptr<WebTransport> WebRequestService::sharedTransport() {
  if (!transport_) transport_ = std::make_shared<CurlWebTransport>();
  return transport_;
}

WebTransport& WebRequestService::transport() { return *sharedTransport(); }

void WebRequestService::setTransport(std::shared_ptr<WebTransport> transport) { transport_ = std::move(transport); }

}  // namespace platform::net
