#pragma once

#include "platform/net/BlockingClient.h"
#include "platform/net/CurlEasy.h"

namespace platform::net {

// One libcurl easy handle per call, so calls share nothing.
class CurlBlockingTransport : public BlockingTransport {
 public:
  explicit CurlBlockingTransport(CurlSettings settings = {});
  HttpResponse get(const std::string& url, std::chrono::milliseconds timeout, const std::string& protocols) override;

 private:
  CurlSettings settings_;
};

}  // namespace platform::net
