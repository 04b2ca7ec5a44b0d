/*
 * Gives the network tests local peers that answer, stay silent or refuse, plus the certificates
 * for TLS. The servers let the kernel pick a free port and build their addresses from it, so
 * parallel test runs do not collide. An answering server needs its routes first, then start(),
 * then url(). For TLS, a certificate is made first, optionally signed by an authority made the
 * same way, and handed to makeTlsServer, whose result goes into a LoopbackServer.
 */
#pragma once

// Test servers on 127.0.0.1 only: cpp-httplib for answers, a bare socket for silence, and
// certificates made on the spot with OpenSSL.

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace nettest {

class LoopbackServer {
 public:
  explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
      : server_(std::move(server)) {}
  ~LoopbackServer() { stop(); }

  httplib::Server& http() { return *server_; }

  // Connections queue from the moment the port is bound, so no request can race the thread.
  void start() {
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("could not bind a loopback port");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
  }
  void stop() {
    // Not joinable means never started or already stopped, so the destructor may follow an
    // explicit stop. The wait below matters because httplib's stop() does nothing until the listen
    // loop is running; without it a very early stop would be lost and join() would hang.
    if (!thread_.joinable()) return;
    while (!server_->is_running()) std::this_thread::yield();
    server_->stop();
    thread_.join();
  }
  int port() const { return port_; }
  std::string url(const std::string& path, const std::string& scheme = "http") const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
};

// Accepts connections into its backlog and never says a word.
class SilentServer {
 public:
  SilentServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // sin_port is still 0 here, which asks the kernel for a free port; getsockname then reads back
    // the one chosen. After listen() the kernel completes handshakes by itself, so clients connect
    // although accept() is not called.
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd_, 16) != 0)
      throw std::runtime_error("could not listen on loopback");
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~SilentServer() { ::close(fd_); }
  // Bounded wait until a client's connection is queued, unanswered.
  bool waitForConnection(std::chrono::milliseconds limit) const {
    // A listening socket polls readable once a connection is queued. Nothing is accepted here, so
    // the connection stays queued; a time-out makes poll return 0 and this false.
    pollfd listening{fd_, POLLIN, 0};
    return ::poll(&listening, 1, static_cast<int>(limit.count())) == 1;
  }
  std::string url(const std::string& path, const std::string& scheme = "http") const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// A port that nothing listens on: bound and closed again.
inline int closedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  // The port must be read before the close, while the socket still has its address.
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

// Owns the key and the certificate through their OpenSSL free functions, so it can be moved but
// not copied.
struct Certificate {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{nullptr, &EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> cert{nullptr, &X509_free};

  std::vector<unsigned char> der() const {
    // The first call only measures the DER length. The second writes the bytes and advances the
    // pointer it is given, hence the separate p.
    int n = i2d_X509(cert.get(), nullptr);
    std::vector<unsigned char> out(static_cast<size_t>(n));
    unsigned char* p = out.data();
    i2d_X509(cert.get(), &p);
    return out;
  }
  void writePem(const std::filesystem::path& file) const {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_file(file.c_str(), "w"), &BIO_free);
    PEM_write_bio_X509(bio.get(), cert.get());
  }
};

inline void addExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (!ext) throw std::runtime_error("bad certificate extension");
  // -1 appends at the end. X509_add_ext stores a copy, so ext is still owned here and has to be
  // freed.
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

// A certificate for `altNames` ("IP:127.0.0.1,DNS:localhost"), signed by `issuer` or by itself.
inline Certificate makeCertificate(const std::string& commonName, const std::string& altNames,
                                   const Certificate* issuer = nullptr, bool authority = false) {
  static long serial = 1;
  Certificate c;
  c.key.reset(EVP_EC_gen("P-256"));
  c.cert.reset(X509_new());
  X509* x = c.cert.get();
  // X.509 versions count from zero, so 2 means v3, the version that allows extensions.
  X509_set_version(x, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(x), ++serial);
  // Valid from an hour ago until 24 hours from now, so a small clock difference does not matter.
  X509_gmtime_adj(X509_getm_notBefore(x), -3600);
  X509_gmtime_adj(X509_getm_notAfter(x), 24 * 3600);
  X509_set_pubkey(x, c.key.get());
  X509_NAME* name = X509_get_subject_name(x);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                             -1, 0);
  // When self-signed, the signer is x itself, so its subject name must be filled in before it is
  // copied as the issuer.
  X509* signer = issuer ? issuer->cert.get() : x;
  X509_set_issuer_name(x, X509_get_subject_name(signer));
  addExtension(x, signer, NID_basic_constraints, authority ? "critical,CA:TRUE" : "critical,CA:FALSE");
  addExtension(x, signer, NID_key_usage, authority ? "critical,keyCertSign,cRLSign" : "critical,digitalSignature");
  if (!authority) {
    addExtension(x, signer, NID_ext_key_usage, "serverAuth");
    addExtension(x, signer, NID_subject_alt_name, altNames.c_str());
  }
  // Signing comes last because the signature covers the fields and extensions set above.
  X509_sign(x, issuer ? issuer->key.get() : c.key.get(), EVP_sha256());
  return c;
}

inline std::unique_ptr<httplib::Server> makeTlsServer(const Certificate& certificate) {
  // The callback runs inside the SSLServer constructor, and OpenSSL takes its own references to
  // the certificate and key.
  return std::make_unique<httplib::SSLServer>([&certificate](SSL_CTX& ctx) {
    return SSL_CTX_use_certificate(&ctx, certificate.cert.get()) == 1 &&
           SSL_CTX_use_PrivateKey(&ctx, certificate.key.get()) == 1;
  });
}

}  // namespace nettest
