#pragma once

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/net/CurlEasy.h"
#include "platform/net/WebTransport.h"

namespace platform::net {

// Web requests on one libcurl multi handle, advanced by poll() without blocking.
class CurlWebTransport : public WebTransport {
 public:
  explicit CurlWebTransport(CurlSettings settings = {});
  // Requests still in flight end as aborted.
  ~CurlWebTransport() override;
  CurlWebTransport(const CurlWebTransport&) = delete;
  CurlWebTransport& operator=(const CurlWebTransport&) = delete;

  void start(const std::shared_ptr<WebRequest>& request) override;
  void poll() override;
  void abort(WebRequest& request) override;
  void abortAll() override;

  // Blocks until a transfer's socket is ready or `timeout` has passed; lets a test step frames
  // without spinning.
  void waitForActivity(std::chrono::milliseconds timeout);
  size_t activeCount() const { return transfers_.size(); }

 private:
  struct Transfer;
  static size_t writeBody(char* data, size_t size, size_t count, void* request);
  std::unique_ptr<Transfer> take(Transfer* transfer);

  CurlSettings settings_;
  CURLM* multi_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace platform::net
