/*
 * Computes an HMAC-SHA256 in one pass over the message and spells the digest as hexadecimal text.
 */
#include "platform/crypto/HmacSha256.h"

#include <nettle/hmac.h>

namespace platform::crypto {

std::string hmacSha256Hex(ByteView key, ByteView message) {
  hmac_sha256_ctx ctx;
  hmac_sha256_set_key(&ctx, key.size(), key.data());
  hmac_sha256_update(&ctx, message.size(), message.data());
  uint8_t digest[SHA256_DIGEST_SIZE];
  hmac_sha256_digest(&ctx, SHA256_DIGEST_SIZE, digest);
  static constexpr char HEX[] = "0123456789abcdef";
  std::string out;
  out.reserve(2 * SHA256_DIGEST_SIZE);
  for (uint8_t b : digest) {
    // High half first, so the byte 0xAF becomes "af" and each byte gives two digits.
    out.push_back(HEX[b >> 4]);
    out.push_back(HEX[b & 0xF]);
  }
  return out;
}

}  // namespace platform::crypto
