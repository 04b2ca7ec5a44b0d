#pragma once

#include <curl/curl.h>

#include <string>

#include "platform/net/CertificateHandler.h"
#include "platform/net/WebRequest.h"
#include "platform/net/WebRequestResult.h"

namespace platform::net {

// How the libcurl transports reach servers. The default trusts the system's certificate store;
// tests name a bundle of their own so that a loopback server can be trusted.
struct CurlSettings {
  std::string caFile;
};

// Once per process, before a transfer is made (libcurl's global state is set up here).
void ensureCurlGlobalInit();

// What the two transports share: the URL, the schemes allowed for it and its redirects, no
// signals, the time-outs and speed limit, headers, the trust store and the certificate handler.
struct EasyConfig {
  const std::string* url = nullptr;
  std::string protocols;
  long timeoutMs = 0;
  long connectTimeoutMs = 0;
  long lowSpeedLimit = 0;
  long lowSpeedTime = 0;
  const Headers* headers = nullptr;
  CertificateHandler* certificateHandler = nullptr;
  bool freshConnection = false;
};

// Returns the header list, which lives until the transfer is cleaned up.
curl_slist* configureEasy(CURL* easy, const EasyConfig& config, const CurlSettings& settings, char* errorBuffer);

WebRequestResult resultForCurlCode(CURLcode code);
std::string curlErrorText(CURLcode code, const char* errorBuffer);

}  // namespace platform::net
