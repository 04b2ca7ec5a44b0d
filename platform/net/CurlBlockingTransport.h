#pragma once

#include <mutex>
#include <vector>

#include "platform/net/BlockingClient.h"
#include "platform/net/CurlEasy.h"

namespace platform::net {

// One libcurl easy handle per call, so calls share nothing. Each call waits on a multi handle of
// its own, which abortAll can wake from another thread.
class CurlBlockingTransport : public BlockingTransport {
 public:
  explicit CurlBlockingTransport(CurlSettings settings = {});
  HttpResponse get(const std::string& url, std::chrono::milliseconds timeout, const std::string& protocols) override;
  // For good: the transport serves no call after it.
  void abortAll() override;

 private:
  CurlSettings settings_;
  std::mutex mutex_;
  bool aborted_ = false;
  std::vector<CURLM*> waiting_;
};

}  // namespace platform::net
