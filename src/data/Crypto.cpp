/*
 * Turns text into Base64 of its DES-CBC ciphertext and back. The constructor reads and checks the
 * key once, and both directions then use the stored bytes, so a later change of the setting does
 * not affect an existing object.
 */
#include "src/data/Crypto.h"

#include <stdexcept>

#include "platform/config/Config.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/DesCbc.h"

namespace data {

namespace crypto = platform::crypto;

Crypto::Crypto() {
  std::string key = platform::config::Config::getString(KEY_SETTING, DEFAULT_KEY);
  if (key.size() != bytes.size())
    throw std::invalid_argument("The setting SaveFileCipherKey must be 8 ASCII characters.");
  for (size_t i = 0; i < bytes.size(); ++i) {
    auto c = static_cast<unsigned char>(key[i]);
    // The size check counts bytes, not characters: four two-byte UTF-8 characters also make 8 and
    // would get past it, so each byte is tested as well.
    if (c >= 0x80) throw std::invalid_argument("The setting SaveFileCipherKey must be 8 ASCII characters.");
    bytes[i] = c;
  }
  // Refuses a weak key now rather than at the first write.
  crypto::desCbcEncrypt(bytes, bytes, {});
}

std::string Crypto::Encrypt(const std::string& originalString) {
  if (originalString.empty()) throw std::invalid_argument("The string which needs to be encrypted can not be null.");
  return crypto::base64Encode(crypto::desCbcEncrypt(bytes, bytes, crypto::view(originalString)));
}

std::string Crypto::Decrypt(const std::string& encryptedString) {
  if (encryptedString.empty()) throw std::invalid_argument("The string which needs to be decrypted can not be null.");
  // Base64 readers have always skipped white space, so a hand-edited file with a line end reads.
  std::string compact;
  for (char c : encryptedString)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') compact.push_back(c);
  auto cipher = crypto::base64Decode(compact);
  if (!cipher) throw std::runtime_error("The input is not a valid Base-64 string.");
  std::string plain = crypto::toString(crypto::desCbcDecrypt(bytes, bytes, *cipher));
  // Drops a leading UTF-8 byte order mark, three bytes long, so that callers get the text from its
  // first real character.
  if (plain.starts_with("\xEF\xBB\xBF")) plain.erase(0, 3);
  return plain;
}

}  // namespace data
