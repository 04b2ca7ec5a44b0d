#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/net/Protocols.h"
#include "platform/net/WebRequestResult.h"

namespace platform::net {

struct HttpResponse {
  WebRequestResult result = WebRequestResult::IN_PROGRESS;
  long status = 0;
  std::string body;
  // As WebRequest::error: the status line of an error status, else libcurl's text.
  std::string error;
  bool succeeded() const { return result == WebRequestResult::SUCCESS; }
};

// Carries blocking GETs: libcurl in the app, a script in tests. Called from any thread.
class BlockingTransport {
 public:
  virtual ~BlockingTransport() = default;
  virtual HttpResponse get(const std::string& url, std::chrono::milliseconds timeout, const std::string& protocols) = 0;
  // Ends every get in flight at once and fails the later ones; a transport that cannot be
  // interrupted leaves this empty.
  virtual void abortAll() {}
};

// A GET for worker threads: one total time-out that covers name lookup, redirects followed, a new
// connection each time (no keep-alive), no signals. Safe to call from several threads at once.
class BlockingClient {
 public:
  static HttpResponse get(const std::string& url, std::chrono::milliseconds timeout,
                          std::string_view protocols = DEFAULT_BLOCKING_PROTOCOLS);
  // None puts libcurl back. Reset by Statics.
  static void setTransport(std::shared_ptr<BlockingTransport> transport);
  // For quitting: every get in flight ends at once and every later one fails, with
  // CONNECTION_ERROR "Request aborted", so no worker holds the app's exit. Reset by Statics.
  static void shutDown();
  static bool isShutDown();
  static constexpr const char* ABORTED_TEXT = "Request aborted";
};

}  // namespace platform::net
