#include "platform/net/CurlBlockingTransport.h"

#include <memory>

namespace platform::net {

namespace {

size_t appendBody(char* data, size_t size, size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, size * count);
  return size * count;
}

}  // namespace

CurlBlockingTransport::CurlBlockingTransport(CurlSettings settings) : settings_(std::move(settings)) {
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
    headers.reset(configureEasy(easy.get(), config, settings_, errorBuffer));
  } catch (const std::exception& e) {
    response.result = WebRequestResult::CONNECTION_ERROR;
    response.error = e.what();
    return response;
  }
  curl_easy_setopt(easy.get(), CURLOPT_CONNECTTIMEOUT_MS, config.timeoutMs);
  curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &appendBody);
  curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &response.body);
  CURLcode code = curl_easy_perform(easy.get());
  if (code != CURLE_OK) {
    response.result = resultForCurlCode(code);
    response.error = curlErrorText(code, errorBuffer);
    return response;
  }
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &response.status);
  response.result = resultForStatus(response.status);
  if (!response.succeeded()) response.error = httpStatusLine(response.status);
  return response;
}

}  // namespace platform::net
