#pragma once

#include <memory>

#include "platform/core/Engine.h"
#include "platform/net/WebTransport.h"

namespace platform::net {

// Polls the engine's web requests once a frame, right after input.
class WebRequestService : public EngineService {
 public:
  static constexpr int POLL_ORDER = 100;

  explicit WebRequestService(Engine& engine);
  ~WebRequestService() override;

  // libcurl unless another transport was set.
  WebTransport& transport();
  std::shared_ptr<WebTransport> sharedTransport();
  // Requests in flight on the transport it replaces end as aborted.
  void setTransport(std::shared_ptr<WebTransport> transport);

 private:
  Engine& engine_;
  Engine::HookId hook_;
  SubscriptionId quitting_;
  std::shared_ptr<WebTransport> transport_;
};

}  // namespace platform::net
