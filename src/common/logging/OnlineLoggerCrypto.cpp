/*
 * Turns upload text into Base64 cipher text and computes signatures for it. EncryptPayload decodes
 * the stored key and IV on each call, while SignPayload is static and works only from the secret
 * passed in.
 */
#include "src/common/logging/OnlineLoggerCrypto.h"

#include <stdexcept>

#include "platform/config/Config.h"
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/HmacSha256.h"
#include "platform/text/Utf8.h"

namespace VyrUtils::Common::Logging {

namespace crypto = platform::crypto;

namespace {

// Every character outside ASCII becomes "?", as the service's own ASCII encoder does.
crypto::Bytes asciiBytes(const std::string& text) {
  crypto::Bytes out;
  // Counting decoded characters rather than bytes keeps one output byte per character: "é" takes
  // two bytes in UTF-8 but gives a single "?".
  for (char32_t c : platform::text::decodeUtf8(text)) out.push_back(c < 0x80 ? static_cast<std::uint8_t>(c) : '?');
  return out;
}

}  // namespace

// Nothing is decoded here, so a setting that is not valid Base64 throws from EncryptPayload, not
// from the constructor.
OnlineLoggerCrypto::OnlineLoggerCrypto()
    : key(platform::config::Config::getString(KEY_SETTING, DEFAULT_KEY)),
      iv(platform::config::Config::getString(IV_SETTING, DEFAULT_IV)) {}

std::string OnlineLoggerCrypto::Base64Decode(const std::string& base64EncodedData) {
  auto bytes = crypto::base64Decode(base64EncodedData);
  // The text itself may be a secret, so it stays out of the message.
  if (!bytes) throw std::invalid_argument("The input is not a valid Base-64 string.");
  return platform::text::encodeUtf8(platform::text::decodeUtf8(crypto::toString(*bytes)));
}

std::string OnlineLoggerCrypto::EncryptPayload(const std::string& originalString) const {
  if (originalString.empty())
    throw std::invalid_argument("The string which needs to be encrypted can not be null. (Parameter 'originalString')");
  auto cipher = crypto::aes256CbcEncrypt(asciiBytes(Base64Decode(key)), asciiBytes(Base64Decode(iv)),
                                         crypto::view(originalString));
  return crypto::base64Encode(cipher);
}

// The decoded secret is used as its UTF-8 bytes; unlike the key and the IV it does not pass
// through asciiBytes.
std::string OnlineLoggerCrypto::SignPayload(const std::string& textToSign, const std::string& secret) {
  return crypto::hmacSha256Hex(crypto::view(Base64Decode(secret)), crypto::view(textToSign));
}

}  // namespace VyrUtils::Common::Logging
