/*
 * Binds nettle's AES-256 to the shared CBC and padding helpers. Both entry points check the sizes,
 * expand the key for their direction and hand over a matching block function.
 */
#include "platform/crypto/AesCbc.h"

#include <nettle/aes.h>

#include <stdexcept>

#include "platform/crypto/CbcMode.h"

namespace platform::crypto {

namespace {

// Must run before the key setup, which reads 32 bytes from a bare pointer.
void checkSizes(ByteView key, ByteView iv) {
  if (key.size() != AES256_KEY_SIZE) throw std::invalid_argument("An AES-256 key is 32 bytes");
  if (iv.size() != AES_BLOCK_SIZE) throw std::invalid_argument("An AES IV is 16 bytes");
}

// Gives the cipher the untyped signature that the CBC helper expects; ctx must point to an
// aes256_ctx.
void encryptBlocks(const void* ctx, size_t length, uint8_t* dst, const uint8_t* src) {
  aes256_encrypt(static_cast<const aes256_ctx*>(ctx), length, dst, src);
}
void decryptBlocks(const void* ctx, size_t length, uint8_t* dst, const uint8_t* src) {
  aes256_decrypt(static_cast<const aes256_ctx*>(ctx), length, dst, src);
}

}  // namespace

Bytes aes256CbcEncrypt(ByteView key, ByteView iv, ByteView plain) {
  checkSizes(key, iv);
  aes256_ctx ctx;
  aes256_set_encrypt_key(&ctx, key.data());
  return cbcEncryptPadded(&ctx, &encryptBlocks, AES_BLOCK_SIZE, iv, plain);
}

Bytes aes256CbcDecrypt(ByteView key, ByteView iv, ByteView cipher) {
  checkSizes(key, iv);
  aes256_ctx ctx;
  // AES decryption needs its own key schedule, so an encryption context won't do here.
  aes256_set_decrypt_key(&ctx, key.data());
  return cbcDecryptPadded(&ctx, &decryptBlocks, AES_BLOCK_SIZE, iv, cipher);
}

}  // namespace platform::crypto
