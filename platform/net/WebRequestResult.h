#pragma once

#include <string>

namespace platform::net {

enum class WebRequestResult { IN_PROGRESS, SUCCESS, CONNECTION_ERROR, PROTOCOL_ERROR, DATA_PROCESSING_ERROR };

// The enumerator's name, as logs print it ("CONNECTION_ERROR").
const char* webRequestResultName(WebRequestResult result);

// How a finished HTTP exchange reads: 400 and above is a protocol error, anything else success.
WebRequestResult resultForStatus(long status);
// "HTTP/1.1 404 Not Found": the error text of a protocol error, whatever HTTP version carried it.
std::string httpStatusLine(long status);

}  // namespace platform::net
