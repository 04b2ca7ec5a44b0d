#pragma once

#include <memory>

#include "platform/net/CertificateHandler.h"
#include "platform/net/WebRequest.h"

namespace data {

// The one place where every web request of the app gets its certificate handling before it is
// sent. Header-only, so that the logging library, which this folder builds on, can use it too.
class CertHandlerManager {
 public:
  static CertHandlerManager& Instance() {
    static CertHandlerManager _instance;
    return _instance;
  }

  static void ApplyCertHandler(platform::net::WebRequest& request) {
    request.setCertificateHandler(Instance().GetCertificateHandler());
  }

  // None: the platform's own validation of the chain and the host name is all a request gets.
  std::shared_ptr<platform::net::CertificateHandler> GetCertificateHandler() const { return nullptr; }

 private:
  CertHandlerManager() = default;
};

}  // namespace data
