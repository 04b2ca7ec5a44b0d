/*
 * Passes a transport's results on to the private receive() and finish() of WebRequest. Friendship
 * is not inherited, so derived transports have to go through these helpers.
 */
#include "platform/net/WebTransport.h"

namespace platform::net {

bool WebTransport::deliver(WebRequest& request, const void* data, size_t size) { return request.receive(data, size); }

void WebTransport::complete(WebRequest& request, long status) {
  auto result = resultForStatus(status);
  request.finish(result, status, result == WebRequestResult::SUCCESS ? std::string() : httpStatusLine(status));
}

void WebTransport::fail(WebRequest& request, WebRequestResult result, std::string error) {
  request.finish(result, 0, std::move(error));
}

}  // namespace platform::net
