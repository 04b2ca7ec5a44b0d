#pragma once

#include <cstdint>
#include <span>

namespace platform::net {

// An extra check of a server's certificate, such as pinning. It is asked only about a chain that
// passed the standard validation, the host name is checked as well, and it can refuse but never
// accept what the standard validation refused. A request without a handler gets that alone.
class CertificateHandler {
 public:
  virtual ~CertificateHandler() = default;
  // The server's own certificate, DER-encoded. Called on the thread that runs the transfer.
  virtual bool validateCertificate(std::span<const std::uint8_t> der) = 0;
};

}  // namespace platform::net
