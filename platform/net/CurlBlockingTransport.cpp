/*
 * Performs one GET on the calling thread with an easy handle inside a multi handle of its own. get
 * configures the transfer, registers the multi handle in waiting_, then alternates between driving
 * the transfer, looking at aborted_ and polling. abortAll sets the flag and wakes the registered
 * handles, which ends those polls early. The mutex covers only the flag and the list, so transfers
 * run side by side.
 */
#include "platform/net/CurlBlockingTransport.h"

#include <memory>

namespace platform::net {

namespace {

// libcurl may call this many times per body, with data that has no terminating zero. Returning any
// count but the full one would end the transfer with CURLE_WRITE_ERROR.
size_t appendBody(char* data, size_t size, size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, size * count);
  return size * count;
}

}  // namespace

CurlBlockingTransport::CurlBlockingTransport(CurlSettings settings) : settings_(std::move(settings)) {
  // Throws when libcurl cannot start, so a constructed transport can rely on it.
  ensureCurlGlobalInit();
}

HttpResponse CurlBlockingTransport::get(const std::string& url, std::chrono::milliseconds timeout,
                                        const std::string& protocols) {
  HttpResponse response;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), &curl_easy_cleanup);
  if (!easy) {
    response.result = WebRequestResult::CONNECTION_ERROR;
    response.error = "libcurl could not make a transfer";
    return response;
  }
  char errorBuffer[CURL_ERROR_SIZE];
  EasyConfig config;
  config.url = &url;
  config.protocols = protocols;
  config.timeoutMs = static_cast<long>(timeout.count());
  config.freshConnection = true;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, &curl_slist_free_all);
  try {
    // configureEasy throws when libcurl refuses an option; get turns that into a failed response,
    // as it does with the other set-up failures.
    headers.reset(configureEasy(easy.get(), config, settings_, errorBuffer));
  } catch (const std::exception& e) {
    response.result = WebRequestResult::CONNECTION_ERROR;
    response.error = e.what();
    return response;
  }
  // Gives connecting the whole time budget; libcurl's own connect limit would otherwise cut it
  // short under a longer total time-out.
  curl_easy_setopt(easy.get(), CURLOPT_CONNECTTIMEOUT_MS, config.timeoutMs);
  curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &appendBody);
  // Bytes go straight into the response, so a transfer that fails midway can leave a partial body
  // beside its error.
  curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &response.body);

  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), &curl_multi_cleanup);
  if (!multi || curl_multi_add_handle(multi.get(), easy.get()) != CURLM_OK) {
    response.result = WebRequestResult::CONNECTION_ERROR;
    response.error = "libcurl could not start the transfer";
    return response;
  }
  {
    std::lock_guard lock(mutex_);
    // Registered under the same lock that abortAll takes: an abort before this is seen as the flag
    // in the first round, and one after it finds the handle in the list.
    if (!aborted_) waiting_.push_back(multi.get());
  }
  CURLcode code = CURLE_OK;
  bool stopped = false;
  for (;;) {
    int running = 0;
    curl_multi_perform(multi.get(), &running);
    int left = 0;
    // The finished message is looked at before the flag, so a transfer that completed keeps its
    // result even when an abort arrived meanwhile.
    if (CURLMsg* message = curl_multi_info_read(multi.get(), &left); message && message->msg == CURLMSG_DONE) {
      code = message->data.result;
      break;
    }
    {
      std::lock_guard lock(mutex_);
      // A wake-up sent between this look and the poll is not lost: libcurl makes the next poll
      // return at once.
      stopped = aborted_;
    }
    if (stopped) break;
    // libcurl's own time-out ends the transfer; the wait only bounds one look at the sockets.
    curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
  }
  {
    std::lock_guard lock(mutex_);
    // The handle leaves the list before `multi` is destroyed, so abortAll cannot wake a dead one.
    // The early returns above come before registration.
    std::erase(waiting_, multi.get());
  }
  curl_multi_remove_handle(multi.get(), easy.get());
  if (stopped) {
    response.result = WebRequestResult::CONNECTION_ERROR;
    response.error = BlockingClient::ABORTED_TEXT;
    return response;
  }
  if (code != CURLE_OK) {
    response.result = resultForCurlCode(code);
    response.error = curlErrorText(code, errorBuffer);
    return response;
  }
  // Read only after a completed transfer, so status stays 0 when libcurl itself failed or the call
  // was aborted.
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &response.status);
  response.result = resultForStatus(response.status);
  if (!response.succeeded()) response.error = httpStatusLine(response.status);
  return response;
}

void CurlBlockingTransport::abortAll() {
  std::lock_guard lock(mutex_);
  aborted_ = true;
  // Under the lock, so no call can clean its handle up while it is woken.
  for (CURLM* multi : waiting_) curl_multi_wakeup(multi);
}

}  // namespace platform::net
