#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/net/CertificateHandler.h"
#include "platform/net/WebRequestResult.h"

namespace platform::net {

class WebTransport;

using FormFields = std::vector<std::pair<std::string, std::string>>;
using Headers = std::vector<std::pair<std::string, std::string>>;

// One HTTP (or file://) request, driven by the engine once a frame. A routine waits for it with
// `co_yield request->send();`. Everything is set before send; the outcome is read once isDone.
class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
 public:
  static std::shared_ptr<WebRequest> get(std::string url);
  // Fields sent as application/x-www-form-urlencoded, in order.
  static std::shared_ptr<WebRequest> post(std::string url, const FormFields& fields);
  static std::shared_ptr<WebRequest> post(std::string url, std::string body, std::string contentType);
  ~WebRequest() override;
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  static std::string encodeForm(const FormFields& fields);

  const std::string& url() const { return url_; }
  const std::string& method() const { return method_; }
  const std::string& uploadBody() const { return uploadBody_; }
  const std::string& contentType() const { return contentType_; }

  // Names and values with a line break or NUL are refused (std::invalid_argument).
  void setRequestHeader(const std::string& name, const std::string& value);
  const Headers& requestHeaders() const { return headers_; }
  // Whole seconds for the whole transfer; 0 means no limit.
  void setTimeout(int seconds);
  int timeout() const { return timeout_; }
  // Whole seconds to reach the server, TLS handshake included; 0 leaves libcurl's own limit.
  void setConnectTimeout(int seconds);
  int connectTimeout() const { return connectTimeout_; }
  // Ends a transfer that stays below `bytesPerSecond` for `seconds` in a row, so a server that
  // stops sending cannot hold a request for ever; 0 for either turns the check off.
  void setLowSpeedLimit(long bytesPerSecond, int seconds);
  long lowSpeedLimit() const { return lowSpeedLimit_; }
  int lowSpeedTime() const { return lowSpeedTime_; }
  // See Protocols.h; https and file unless set.
  void setAllowedProtocols(std::string_view protocols);
  const std::string& allowedProtocols() const { return protocols_; }
  // The body goes into this file (created or truncated) instead of memory.
  void setDownloadFile(std::filesystem::path path);
  const std::optional<std::filesystem::path>& downloadFile() const { return downloadFile_; }
  void setCertificateHandler(std::shared_ptr<CertificateHandler> handler);
  const std::shared_ptr<CertificateHandler>& certificateHandler() const { return certificateHandler_; }

  // Hands the request to the current engine's transport and returns it, for co_yield. Sending
  // twice, or after dispose, throws std::runtime_error.
  std::shared_ptr<WebRequest> send();
  bool isSent() const { return sent_; }
  bool isDone() const override { return result_ != WebRequestResult::IN_PROGRESS; }

  WebRequestResult result() const { return result_; }
  // 0 until a status arrives, and for file:// addresses.
  long responseCode() const { return responseCode_; }
  // "HTTP/1.1 404 Not Found" for a protocol error, libcurl's text for a transport error.
  const std::string& error() const { return error_; }
  // The body received into memory (also the page of an error status).
  const std::string& text() const { return body_; }
  std::span<const std::uint8_t> data() const {
    return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
  }
  std::uint64_t downloadedBytes() const { return downloadedBytes_; }

  // Stops a request in flight: CONNECTION_ERROR, "Request aborted".
  void abort();
  // Aborts when in flight and frees the body; the request cannot be sent afterwards.
  void dispose();

 private:
  friend class WebTransport;
  WebRequest(std::string url, std::string method);
  void checkNotSent() const;
  bool receive(const void* data, size_t size);
  void finish(WebRequestResult result, long status, std::string error);
  void closeFile();

  std::string url_, method_, uploadBody_, contentType_;
  Headers headers_;
  int timeout_ = 0;
  int connectTimeout_ = 0;
  long lowSpeedLimit_ = 0;
  int lowSpeedTime_ = 0;
  std::string protocols_;
  std::optional<std::filesystem::path> downloadFile_;
  std::shared_ptr<CertificateHandler> certificateHandler_;

  bool sent_ = false, disposed_ = false;
  std::weak_ptr<WebTransport> transport_;
  std::FILE* file_ = nullptr;
  WebRequestResult result_ = WebRequestResult::IN_PROGRESS;
  long responseCode_ = 0;
  std::string error_, body_;
  std::uint64_t downloadedBytes_ = 0;
};

}  // namespace platform::net
