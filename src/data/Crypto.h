#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "src/data/ICrypto.h"

namespace data {

// DES-CBC with PKCS#7 padding, Base64 outside; the key, also the IV, is the setting
// SaveFileCipherKey (8 ASCII characters). The key is never logged.
class Crypto : public ICrypto {
 public:
  static constexpr const char* KEY_SETTING = "SaveFileCipherKey";
  static constexpr const char* DEFAULT_KEY = "p%Q2:w}R";

  // Throws std::invalid_argument when the setting is not 8 ASCII characters or is a weak DES key:
  // files written under a key other than the one configured could never be read again.
  Crypto();

  // std::invalid_argument for an empty text.
  std::string Encrypt(const std::string& originalString) override;
  // std::invalid_argument for an empty text; std::runtime_error for bad Base64 or padding.
  std::string Decrypt(const std::string& encryptedString) override;

 private:
  std::array<uint8_t, 8> bytes;
};

}  // namespace data
