/*
 * A SelfSigned makes its key and certificate when constructed, a TlsServer takes both as raw
 * pointers to answer on a port the system picks, and writePem gives a client the file it needs to
 * accept that server. Handlers go on http(), and start() must come before url(), because the port
 * is 0 until then. SilentListener stands apart: it listens from construction, and a handshake
 * begun at its url() gets no answer.
 */
#pragma once

// HTTPS on 127.0.0.1 only: a server with a self-signed certificate made on the spot, and a
// listener that accepts connections and never says a word.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace loopback {

struct SelfSigned {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), &EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> cert{X509_new(), &X509_free};

  SelfSigned() {
    X509* x = cert.get();
    // X.509 counts versions from zero, so 2 means v3, the version that can carry the extension
    // added below.
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 24 * 3600);
    X509_set_pubkey(x, key.get());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // The issuer is a copy of the subject, so the common name has to be in place before this line.
    X509_set_issuer_name(x, X509_get_subject_name(x));
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
    X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1");
    // X509_add_ext stores its own copy, so the extension made here still has to be freed.
    X509_add_ext(x, names, -1);
    X509_EXTENSION_free(names);
    // The signature covers every field set above, so a change made after it would make the
    // certificate invalid.
    X509_sign(x, key.get(), EVP_sha256());
  }

  // As a trust store of one certificate.
  void writePem(const std::filesystem::path& file) const {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_file(file.c_str(), "w"), &BIO_free);
    PEM_write_bio_X509(bio.get(), cert.get());
  }
};

class TlsServer {
 public:
  explicit TlsServer(const SelfSigned& certificate) : server_(certificate.cert.get(), certificate.key.get()) {}
  ~TlsServer() { stop(); }

  httplib::Server& http() { return server_; }

  // Connections queue from the moment the port is bound, so no request can race the thread.
  void start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("could not bind a loopback port");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  void stop() {
    // A thread that never started or was already joined is not joinable, so a test may call stop()
    // itself and the destructor's call then does nothing.
    if (!thread_.joinable()) return;
    while (!server_.is_running()) std::this_thread::yield();
    // httplib ignores stop() on a server that is not running yet, and join() would then wait
    // forever; hence the wait for is_running().
    server_.stop();
    thread_.join();
  }
  std::string url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  httplib::SSLServer server_;
  std::thread thread_;
  int port_ = 0;
};

class SilentListener {
 public:
  SilentListener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port is still 0 here, which asks the system for a free one; getsockname then writes the
    // chosen port back. The kernel completes connections up to the backlog by itself, so no
    // accept() is needed.
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(fd_, 16) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      throw std::runtime_error("could not listen on loopback");
    port_ = ntohs(address.sin_port);
  }
  ~SilentListener() { ::close(fd_); }
  // A copy would close the same descriptor twice.
  SilentListener(const SilentListener&) = delete;
  SilentListener& operator=(const SilentListener&) = delete;

  std::string url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace loopback
