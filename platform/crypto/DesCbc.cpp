#include "platform/crypto/DesCbc.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

#include <algorithm>
#include <stdexcept>

#include "platform/crypto/Pkcs7.h"

namespace platform::crypto {

namespace {

des_ctx makeKey(ByteView key, ByteView iv) {
  if (key.size() != DES_KEY_SIZE) throw std::invalid_argument("A DES key is 8 bytes");
  if (iv.size() != DES_BLOCK_SIZE) throw std::invalid_argument("A DES IV is 8 bytes");
  des_ctx ctx;
  if (!des_set_key(&ctx, key.data())) throw std::invalid_argument("Specified key is a known weak key for 'DES'");
  return ctx;
}

void encryptBlocks(const void* ctx, size_t length, uint8_t* dst, const uint8_t* src) {
  des_encrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}
void decryptBlocks(const void* ctx, size_t length, uint8_t* dst, const uint8_t* src) {
  des_decrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

}  // namespace

Bytes desCbcEncrypt(ByteView key, ByteView iv, ByteView plain) {
  des_ctx ctx = makeKey(key, iv);
  Bytes data = pkcs7Pad(plain, DES_BLOCK_SIZE);
  uint8_t chain[DES_BLOCK_SIZE];
  std::copy(iv.begin(), iv.end(), chain);
  cbc_encrypt(&ctx, &encryptBlocks, DES_BLOCK_SIZE, chain, data.size(), data.data(), data.data());
  return data;
}

Bytes desCbcDecrypt(ByteView key, ByteView iv, ByteView cipher) {
  des_ctx ctx = makeKey(key, iv);
  if (cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0)
    throw std::runtime_error("The input data is not a complete block.");
  Bytes data(cipher.size());
  uint8_t chain[DES_BLOCK_SIZE];
  std::copy(iv.begin(), iv.end(), chain);
  cbc_decrypt(&ctx, &decryptBlocks, DES_BLOCK_SIZE, chain, data.size(), data.data(), cipher.data());
  return pkcs7Unpad(std::move(data), DES_BLOCK_SIZE);
}

}  // namespace platform::crypto
