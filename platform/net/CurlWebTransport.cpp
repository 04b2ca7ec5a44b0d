/*
 * Runs web requests as easy handles on one multi handle. start() configures a handle and adds it,
 * poll() lets libcurl move data, and writeBody() passes arriving bytes to the request during that
 * call. A finished transfer is taken out of the list and its request completed or failed. The list
 * owns the transfers while libcurl holds raw pointers to them, so a handle must leave the multi
 * handle before its Transfer is destroyed.
 */
#include "platform/net/CurlWebTransport.h"

#include <algorithm>
#include <stdexcept>

namespace platform::net {

// Keeps alive what libcurl uses during a transfer: the request that writeBody() fills and the
// buffer for error text.
struct CurlWebTransport::Transfer {
  std::shared_ptr<WebRequest> request;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    // The handle goes first because it still refers to the header list.
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
};

size_t CurlWebTransport::writeBody(char* data, size_t size, size_t count, void* request) {
  size_t bytes = size * count;
  // Fewer bytes than given makes libcurl end the transfer with CURLE_WRITE_ERROR.
  return deliver(*static_cast<WebRequest*>(request), data, bytes) ? bytes : 0;
}

CurlWebTransport::CurlWebTransport(CurlSettings settings) : settings_(std::move(settings)) {
  ensureCurlGlobalInit();
  multi_ = curl_multi_init();
  if (!multi_) throw std::runtime_error("libcurl could not make a multi handle");
}

CurlWebTransport::~CurlWebTransport() {
  abortAll();
  curl_multi_cleanup(multi_);
}

void CurlWebTransport::abortAll() {
  // With the member emptied first, activeCount() is already 0 while the requests are failed; the
  // local list frees the handles on return.
  auto transfers = std::move(transfers_);
  transfers_.clear();
  for (auto& t : transfers) {
    curl_multi_remove_handle(multi_, t->easy);
    fail(*t->request, WebRequestResult::CONNECTION_ERROR, "Request aborted");
  }
}

void CurlWebTransport::start(const std::shared_ptr<WebRequest>& request) {
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  transfer->easy = curl_easy_init();
  if (!transfer->easy) {
    fail(*request, WebRequestResult::CONNECTION_ERROR, "libcurl could not make a transfer");
    return;
  }
  EasyConfig config;
  config.url = &request->url();
  config.protocols = request->allowedProtocols();
  // Seconds become milliseconds: 5 gives 5000, and 0 stays 0.
  config.timeoutMs = 1000L * request->timeout();
  config.connectTimeoutMs = 1000L * request->connectTimeout();
  config.lowSpeedLimit = request->lowSpeedLimit();
  config.lowSpeedTime = request->lowSpeedTime();
  config.headers = &request->requestHeaders();
  config.certificateHandler = request->certificateHandler().get();
  CURL* easy = transfer->easy;
  try {
    transfer->headers = configureEasy(easy, config, settings_, transfer->errorBuffer);
  } catch (const std::exception& e) {
    fail(*request, WebRequestResult::CONNECTION_ERROR, e.what());
    return;
  }
  if (request->method() == "POST") {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // The size must be set before the copy, so that libcurl copies that many bytes instead of
    // stopping at the first NUL.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request->uploadBody().size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request->uploadBody().c_str());
  }
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &writeBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
  // poll() reads this pointer back; moving the unique_ptr into the list leaves the Transfer at the
  // same address.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
    fail(*request, WebRequestResult::CONNECTION_ERROR, "libcurl could not start the transfer");
    return;
  }
  transfers_.push_back(std::move(transfer));
}

std::unique_ptr<CurlWebTransport::Transfer> CurlWebTransport::take(Transfer* transfer) {
  auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](auto& t) { return t.get() == transfer; });
  if (it == transfers_.end()) return nullptr;
  auto owned = std::move(*it);
  transfers_.erase(it);
  curl_multi_remove_handle(multi_, owned->easy);
  return owned;
}

void CurlWebTransport::poll() {
  if (transfers_.empty()) return;
  int running = 0;
  curl_multi_perform(multi_, &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* raw = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &raw);
    // Read before take(), since removing the handle invalidates the message.
    CURLcode code = message->data.result;
    auto transfer = take(raw);
    if (!transfer) continue;
    // CURLE_OK means only that the exchange finished; complete() judges the status, so 404 still
    // ends as PROTOCOL_ERROR.
    if (code == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
      complete(*transfer->request, status);
    } else {
      fail(*transfer->request, resultForCurlCode(code), curlErrorText(code, transfer->errorBuffer));
    }
  }
}

void CurlWebTransport::abort(WebRequest& request) {
  auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](auto& t) { return t->request.get() == &request; });
  // Discarding the returned pointer frees the transfer; a request no longer in the list is left
  // alone.
  if (it != transfers_.end()) take(it->get());
}

// Only waits; the data moves at the next poll().
void CurlWebTransport::waitForActivity(std::chrono::milliseconds timeout) {
  int ready = 0;
  curl_multi_poll(multi_, nullptr, 0, static_cast<int>(timeout.count()), &ready);
}

}  // namespace platform::net
