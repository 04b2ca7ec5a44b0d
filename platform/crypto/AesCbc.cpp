#include "platform/crypto/AesCbc.h"

#include <nettle/aes.h>
#include <nettle/cbc.h>

#include <algorithm>
#include <stdexcept>

#include "platform/crypto/Pkcs7.h"

namespace platform::crypto {

namespace {

void checkSizes(ByteView key, ByteView iv) {
  if (key.size() != AES256_KEY_SIZE) throw std::invalid_argument("An AES-256 key is 32 bytes");
  if (iv.size() != AES_BLOCK_SIZE) throw std::invalid_argument("An AES IV is 16 bytes");
}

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
  Bytes data = pkcs7Pad(plain, AES_BLOCK_SIZE);
  uint8_t chain[AES_BLOCK_SIZE];
  std::copy(iv.begin(), iv.end(), chain);
  cbc_encrypt(&ctx, &encryptBlocks, AES_BLOCK_SIZE, chain, data.size(), data.data(), data.data());
  return data;
}

Bytes aes256CbcDecrypt(ByteView key, ByteView iv, ByteView cipher) {
  checkSizes(key, iv);
  if (cipher.empty() || cipher.size() % AES_BLOCK_SIZE != 0)
    throw std::runtime_error("The input data is not a complete block.");
  aes256_ctx ctx;
  aes256_set_decrypt_key(&ctx, key.data());
  Bytes data(cipher.size());
  uint8_t chain[AES_BLOCK_SIZE];
  std::copy(iv.begin(), iv.end(), chain);
  cbc_decrypt(&ctx, &decryptBlocks, AES_BLOCK_SIZE, chain, data.size(), data.data(), cipher.data());
  return pkcs7Unpad(std::move(data), AES_BLOCK_SIZE);
}

}  // namespace platform::crypto
