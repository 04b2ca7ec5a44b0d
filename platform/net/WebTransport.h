#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/net/WebRequest.h"

namespace platform::net {

// Carries web requests: libcurl in the app, a script in tests. It runs on the main thread; start
// is called once per request, poll once a frame.
class WebTransport {
 public:
  virtual ~WebTransport() = default;
  virtual void start(const std::shared_ptr<WebRequest>& request) = 0;
  virtual void poll() = 0;
  // Drops a request without finishing it; the request finishes itself.
  virtual void abort(WebRequest& request) = 0;
  // Ends every request in flight as aborted; the app quits with none left waiting.
  virtual void abortAll() = 0;

 protected:
  // Body bytes as they arrive; false when they could not be stored (the transfer must then fail
  // with DATA_PROCESSING_ERROR).
  static bool deliver(WebRequest& request, const void* data, size_t size);
  // A whole answer with its status: success, or a protocol error at 400 and above.
  static void complete(WebRequest& request, long status);
  static void fail(WebRequest& request, WebRequestResult result, std::string error);
};

}  // namespace platform::net
