/*
 * Holds a request's settings, its state and its outcome. Setters work until send(), which checks
 * the scheme, opens the download file if one is named and hands the request to the engine's
 * transport. The transport then feeds receive() with body bytes and ends with finish(), which
 * settles the outcome once. Problems found by send() after its first check also go through
 * finish(), so a waiting routine sees a finished request instead of an exception.
 */
#include "platform/net/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "platform/core/Engine.h"
#include "platform/net/Protocols.h"
#include "platform/net/WebRequestService.h"

namespace platform::net {

namespace {

// The characters HTTP allows in a header name.
bool isTokenChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) ||
         std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// Form encoding differs from escapeDataString() in the space: "a b+c" becomes "a+b%2Bc".
void percentEncode(std::string& out, std::string_view text) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  for (char c : text) {
    auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(c);
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      out.push_back(HEX[u >> 4]);
      out.push_back(HEX[u & 0xF]);
    }
  }
}

}  // namespace

WebRequest::WebRequest(std::string url, std::string method)
    : url_(std::move(url)), method_(std::move(method)), protocols_(DEFAULT_WEB_PROTOCOLS) {}

WebRequest::~WebRequest() { closeFile(); }

std::shared_ptr<WebRequest> WebRequest::get(std::string url) {
  // The constructor is private, so std::make_shared cannot be used here.
  return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), "GET"));
}

std::shared_ptr<WebRequest> WebRequest::post(std::string url, const FormFields& fields) {
  return post(std::move(url), encodeForm(fields), "application/x-www-form-urlencoded");
}

std::shared_ptr<WebRequest> WebRequest::post(std::string url, std::string body, std::string contentType) {
  auto request = std::shared_ptr<WebRequest>(new WebRequest(std::move(url), "POST"));
  request->uploadBody_ = std::move(body);
  // Must come before contentType is moved from; it also rejects a content type with a line break.
  request->setRequestHeader("Content-Type", contentType);
  request->contentType_ = std::move(contentType);
  return request;
}

std::string WebRequest::encodeForm(const FormFields& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    // Each field adds at least "=", so an empty string means the first field: {a,1} and {b,""}
    // give "a=1&b=".
    if (!out.empty()) out.push_back('&');
    percentEncode(out, name);
    out.push_back('=');
    percentEncode(out, value);
  }
  return out;
}

// Transports may keep pointers to the URL and headers when they start, so those must not change
// after sending.
void WebRequest::checkNotSent() const {
  if (sent_ || disposed_) throw std::runtime_error("A web request cannot be changed once sent or disposed");
}

void WebRequest::setRequestHeader(const std::string& name, const std::string& value) {
  checkNotSent();
  if (name.empty()) throw std::invalid_argument("A header needs a name");
  for (char c : name)
    if (!isTokenChar(c)) throw std::invalid_argument("Invalid header name: " + name);
  // The explicit length 3 keeps the NUL in the set; without it the view would end before the NUL.
  if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
    throw std::invalid_argument("A header value may not hold a line break: " + name);
  // Names match without regard to case, and a repeated name replaces the value in place:
  // "content-type" overwrites "Content-Type" but keeps the first spelling.
  for (auto& [n, v] : headers_) {
    if (n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        })) {
      v = value;
      return;
    }
  }
  headers_.emplace_back(name, value);
}

void WebRequest::setTimeout(int seconds) {
  checkNotSent();
  if (seconds < 0) throw std::invalid_argument("A time-out cannot be negative");
  timeout_ = seconds;
}

void WebRequest::setConnectTimeout(int seconds) {
  checkNotSent();
  if (seconds < 0) throw std::invalid_argument("A time-out cannot be negative");
  connectTimeout_ = seconds;
}

void WebRequest::setLowSpeedLimit(long bytesPerSecond, int seconds) {
  checkNotSent();
  if (bytesPerSecond < 0 || seconds < 0) throw std::invalid_argument("A speed limit cannot be negative");
  lowSpeedLimit_ = bytesPerSecond;
  lowSpeedTime_ = seconds;
}

void WebRequest::setAllowedProtocols(std::string_view protocols) {
  checkNotSent();
  protocols_ = normalizeProtocols(protocols);
}

void WebRequest::setDownloadFile(std::filesystem::path path) {
  checkNotSent();
  downloadFile_ = std::move(path);
}

void WebRequest::setCertificateHandler(std::shared_ptr<CertificateHandler> handler) {
  checkNotSent();
  certificateHandler_ = std::move(handler);
}

std::shared_ptr<WebRequest> WebRequest::send() {
  checkNotSent();
  // Set before the checks below, so a request refused by them counts as sent and cannot be sent
  // again.
  sent_ = true;
  auto self = shared_from_this();
  std::string scheme = urlScheme(url_);
  if (!protocolAllowed(scheme, protocols_)) {
    finish(WebRequestResult::CONNECTION_ERROR, 0, protocolRefusedText(scheme));
    return self;
  }
  if (downloadFile_) {
    // Truncates an existing file at once, even if the transfer fails later.
    file_ = std::fopen(downloadFile_->c_str(), "wb");
    if (!file_) {
      // Saved first, because building the message may change errno.
      int e = errno;
      finish(WebRequestResult::DATA_PROCESSING_ERROR, 0,
             "Could not open " + downloadFile_->string() + ": " + std::system_category().message(e));
      return self;
    }
  }
  auto& service = Engine::current().service<WebRequestService>();
  // Held weakly, so a request does not keep its transport alive; stored before start() so that
  // abort() can reach the transport.
  transport_ = service.sharedTransport();
  service.transport().start(self);
  return self;
}

// Returning false makes the transport end the transfer. downloadedBytes_ grows only by chunks
// stored whole.
bool WebRequest::receive(const void* data, size_t size) {
  if (disposed_) return false;
  if (file_) {
    if (std::fwrite(data, 1, size, file_) != size) return false;
  } else {
    body_.append(static_cast<const char*>(data), size);
  }
  downloadedBytes_ += size;
  return true;
}

void WebRequest::finish(WebRequestResult result, long status, std::string error) {
  // The first outcome wins; later calls change nothing.
  if (isDone()) return;
  if (file_) {
    // fclose() writes out buffered data, so a full disk may show only here. That turns a success
    // into DATA_PROCESSING_ERROR, while an earlier failure keeps its own text.
    bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!closed && result == WebRequestResult::SUCCESS) {
      result = WebRequestResult::DATA_PROCESSING_ERROR;
      error = "Could not write " + downloadFile_->string();
    }
  }
  responseCode_ = status;
  error_ = std::move(error);
  result_ = result;
}

void WebRequest::closeFile() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

void WebRequest::abort() {
  if (!sent_ || isDone()) return;
  // The transport only drops the request, so finish() below must set the outcome. The lock is
  // empty once the transport is gone.
  if (auto transport = transport_.lock()) transport->abort(*this);
  finish(WebRequestResult::CONNECTION_ERROR, responseCode_, "Request aborted");
}

void WebRequest::dispose() {
  abort();
  disposed_ = true;
  closeFile();
  // Swapping with an empty string releases the memory, which clear() need not do.
  std::string().swap(body_);
}

}  // namespace platform::net
