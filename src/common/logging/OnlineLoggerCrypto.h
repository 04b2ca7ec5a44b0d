#pragma once

#include <string>

namespace VyrUtils::Common::Logging {

// Encrypts and signs the online logger's uploads. The key, the IV and the signing secret are
// deployment settings agreed with the logging service, held as Base64 text; they are never logged.
class OnlineLoggerCrypto {
 public:
  static constexpr const char* KEY_SETTING = "onlineLogger.key";
  static constexpr const char* IV_SETTING = "onlineLogger.iv";
  // Base64 of 32 and 16 ASCII characters.
  static constexpr const char* DEFAULT_KEY = "dTBYQWlsYVBYNndFd0lRMDdyQ3A5WFRwczMwUkJ2UVE=";
  static constexpr const char* DEFAULT_IV = "c2dhd0tZektsRzU1Qkhabw==";

  // Reads the key and the IV from the settings.
  OnlineLoggerCrypto();

  // AES-256-CBC with PKCS#7 padding over the UTF-8 text; the cipher bytes as standard Base64.
  // An empty text throws std::invalid_argument; so does a key or IV setting of the wrong form.
  std::string EncryptPayload(const std::string& originalString) const;
  // HMAC-SHA256 keyed with the text that the Base64 `secret` decodes to, as 64 lower-case hex digits.
  static std::string SignPayload(const std::string& textToSign, const std::string& secret);

 private:
  // The decoded bytes read as UTF-8 text, malformed sequences replaced.
  static std::string Base64Decode(const std::string& base64EncodedData);

  std::string key;
  std::string iv;
};

}  // namespace VyrUtils::Common::Logging
