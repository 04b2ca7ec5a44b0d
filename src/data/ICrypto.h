#pragma once

#include <string>

namespace data {

// The cipher of stored documents.
class ICrypto {
 public:
  virtual ~ICrypto() = default;
  virtual std::string Encrypt(const std::string& originalString) = 0;
  virtual std::string Decrypt(const std::string& encryptedString) = 0;
};

}  // namespace data
