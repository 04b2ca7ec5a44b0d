/*
 * Holds the libcurl set-up and error mapping that a transfer needs. configureEasy turns an
 * EasyConfig and CurlSettings into options on an easy handle, and throws through check when one is
 * refused. For a request with a certificate handler it registers installHandler, which libcurl
 * calls with the TLS context; that stores the handler there and sets verifyWithHandler, which
 * OpenSSL calls during the handshake. After the transfer, resultForCurlCode and curlErrorText turn
 * libcurl's code into a result and a message.
 */
#include "platform/net/CurlEasy.h"

#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <mutex>
#include <stdexcept>
#include <vector>

#include "platform/core/Console.h"
#include "platform/net/Protocols.h"

namespace platform::net {

namespace {

// One process-wide slot number, reserved on first use, under which installHandler stores the
// handler and verifyWithHandler finds it. Both must use the same index.
int handlerIndex() {
  static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
  return index;
}

// OpenSSL's verdict on the chain comes first; the handler is asked about the server's own
// certificate only when that verdict was yes.
int verifyWithHandler(int preverified, X509_STORE_CTX* store) {
  // Returning 0 keeps OpenSSL's own error, so the handler has no way to overrule it.
  if (!preverified) return 0;
  // OpenSSL calls back for the certificates of the chain in turn. Depth 0 is the server's own;
  // issuers above it pass on OpenSSL's verdict alone.
  if (X509_STORE_CTX_get_error_depth(store) != 0) return 1;
  auto* ssl = static_cast<SSL*>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
  auto* handler =
      ssl ? static_cast<CertificateHandler*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), handlerIndex())) : nullptr;
  if (!handler) return 1;
  X509* certificate = X509_STORE_CTX_get_current_cert(store);
  // The first i2d_X509 call only measures. A missing certificate gives -1, which skips the handler
  // and ends in a refusal.
  int length = certificate ? i2d_X509(certificate, nullptr) : -1;
  bool accepted = false;
  if (length > 0) {
    std::vector<std::uint8_t> der(static_cast<size_t>(length));
    // i2d_X509 moves the pointer it is given past the bytes written, so it gets a copy.
    unsigned char* out = der.data();
    i2d_X509(certificate, &out);
    try {
      // An exception must not unwind through OpenSSL's C frames. It is logged instead, and
      // accepted stays false, so a handler that throws refuses the certificate.
      accepted = handler->validateCertificate(der);
    } catch (...) {
      Console::exception(std::current_exception());
    }
  }
  if (!accepted) X509_STORE_CTX_set_error(store, X509_V_ERR_APPLICATION_VERIFICATION);
  return accepted ? 1 : 0;
}

CURLcode installHandler(CURL*, void* sslContext, void* handler) {
  auto* ctx = static_cast<SSL_CTX*>(sslContext);
  SSL_CTX_set_ex_data(ctx, handlerIndex(), handler);
  // The mode is OR-ed in, which keeps the flags libcurl has already set on the context.
  SSL_CTX_set_verify(ctx, SSL_CTX_get_verify_mode(ctx) | SSL_VERIFY_PEER, &verifyWithHandler);
  return CURLE_OK;
}

void check(CURLcode code, const char* what) {
  if (code != CURLE_OK)
    throw std::runtime_error(std::string("libcurl refused ") + what + ": " + curl_easy_strerror(code));
}

}  // namespace

void ensureCurlGlobalInit() {
  static std::once_flag once;
  // If this throws, the once_flag stays unset and the next caller tries again.
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl could not start");
  });
}

// The caller owns the returned list: it must stay alive until the transfer ends and then go to
// curl_slist_free_all. errorBuffer needs CURL_ERROR_SIZE bytes and has to last as long as the
// transfer.
curl_slist* configureEasy(CURL* easy, const EasyConfig& config, const CurlSettings& settings, char* errorBuffer) {
  // libcurl writes here only on an error, and curlErrorText takes an empty buffer to mean there is
  // no detailed text.
  errorBuffer[0] = '\0';
  check(curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer), "the error buffer");
  check(curl_easy_setopt(easy, CURLOPT_URL, config.url->c_str()), "the address");
  check(curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, config.protocols.c_str()), "the protocols");
  std::string redirects = redirectProtocols(config.protocols);
  // With no protocol allowed for redirects, following stays off, libcurl's default, and a 3xx
  // answer comes back as the response.
  if (!redirects.empty()) {
    check(curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, redirects.c_str()), "the redirect protocols");
    check(curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L), "redirects");
    // A redirect beyond the 32nd fails the transfer, which resultForCurlCode reports as
    // CONNECTION_ERROR.
    check(curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L), "the redirect limit");
  }
  // Worker threads must never get SIGALRM or SIGPIPE; the threaded resolver keeps name lookup
  // inside the time-out without signals.
  check(curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L), "signals");
#if LIBCURL_VERSION_NUM >= 0x075700
  // A transfer dropped during its name lookup leaves the lookup thread behind instead of waiting
  // for it, so an abort never blocks.
  check(curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L), "quick exit");
#endif
  // For libcurl, 0 here means no time limit at all.
  check(curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, config.timeoutMs), "the time-out");
  if (config.connectTimeoutMs > 0)
    check(curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, config.connectTimeoutMs), "the connect time-out");
  // The two work as a pair: the transfer ends when it stays below the limit for that many seconds.
  // libcurl ignores one without the other.
  if (config.lowSpeedLimit > 0 && config.lowSpeedTime > 0) {
    check(curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, config.lowSpeedLimit), "the speed limit");
    check(curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, config.lowSpeedTime), "the speed limit");
  }
  if (!settings.caFile.empty())
    check(curl_easy_setopt(easy, CURLOPT_CAINFO, settings.caFile.c_str()), "the trust store");
  if (config.freshConnection) {
    // The first option keeps the transfer from taking a pooled connection, the second closes its
    // connection afterwards instead of pooling it.
    check(curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L), "fresh connections");
    check(curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L), "connection reuse");
  }
  if (config.certificateHandler) {
    // A resumed session or a reused connection would skip the handler.
    check(curl_easy_setopt(easy, CURLOPT_SSL_SESSIONID_CACHE, 0L), "the session cache");
    check(curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L), "fresh connections");
    check(curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L), "connection reuse");
    // A libcurl whose TLS library lacks this hook refuses the option, and check throws, so the
    // request fails instead of running without its handler.
    check(curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &installHandler), "the certificate hook");
    // The handler travels as void* and is cast back to CertificateHandler*, so exactly that
    // pointer type must go in. It is not owned here and must outlive the transfer.
    check(curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, config.certificateHandler), "the certificate handler");
  }
  // The list starts after the last check, so a throw from check leaves no list to free; the one
  // option set after it frees the list itself.
  curl_slist* list = nullptr;
  // libcurl would otherwise wait for "100 Continue" before larger bodies.
  list = curl_slist_append(list, "Expect:");
  if (config.headers)
    for (const auto& [name, value] : *config.headers) list = curl_slist_append(list, (name + ": " + value).c_str());
  // Tells the server as well that the connection will not be used again.
  if (config.freshConnection) list = curl_slist_append(list, "Connection: close");
  if (curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list) != CURLE_OK) {
    curl_slist_free_all(list);
    throw std::runtime_error("libcurl refused the headers");
  }
  return list;
}

// Failures in handling received data are kept apart from the rest. Time-outs, failed lookups,
// refused certificates and too many redirects all fall to the default.
WebRequestResult resultForCurlCode(CURLcode code) {
  switch (code) {
    case CURLE_OK: return WebRequestResult::SUCCESS;
    case CURLE_WRITE_ERROR:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_FILESIZE_EXCEEDED: return WebRequestResult::DATA_PROCESSING_ERROR;
    default: return WebRequestResult::CONNECTION_ERROR;
  }
}

// The buffer's text is usually more specific than the general one for the code, which serves when
// the buffer is null or empty.
std::string curlErrorText(CURLcode code, const char* errorBuffer) {
  return errorBuffer && errorBuffer[0] ? std::string(errorBuffer) : std::string(curl_easy_strerror(code));
}

}  // namespace platform::net
