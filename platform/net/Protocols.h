#pragma once

#include <string>
#include <string_view>

namespace platform::net {

// Which URL schemes a request may use, as a comma-separated list of "http", "https" and "file".
// Requests default to https (and file for the streaming assets); plain http must be asked for.
inline constexpr const char* DEFAULT_WEB_PROTOCOLS = "https,file";
inline constexpr const char* DEFAULT_BLOCKING_PROTOCOLS = "https";

// The list in lower case without blanks; anything but those three names is misuse
// (std::invalid_argument).
std::string normalizeProtocols(std::string_view list);
// Redirects may never lead to a local file.
std::string redirectProtocols(std::string_view normalized);
// The URL's scheme, lower case; empty when it has none.
std::string urlScheme(std::string_view url);
bool protocolAllowed(std::string_view scheme, std::string_view normalized);
// libcurl's own text for a refused scheme.
std::string protocolRefusedText(std::string_view scheme);

}  // namespace platform::net
