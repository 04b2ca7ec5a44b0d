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
  // Nothing polls after the quit notice, so a request left in flight would only wait for the end.
  quitting_ = engine_.quitting.subscribe([this] {
    if (transport_) transport_->abortAll();
  });
}

WebRequestService::~WebRequestService() {
  engine_.quitting.unsubscribe(quitting_);
  engine_.removeFrameHook(hook_);
}

std::shared_ptr<WebTransport> WebRequestService::sharedTransport() {
  if (!transport_) transport_ = std::make_shared<CurlWebTransport>();
  return transport_;
}

WebTransport& WebRequestService::transport() { return *sharedTransport(); }

void WebRequestService::setTransport(std::shared_ptr<WebTransport> transport) { transport_ = std::move(transport); }

}  // namespace platform::net
