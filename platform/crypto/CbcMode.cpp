/*
 * Joins nettle's CBC chaining with PKCS#7 padding for whichever block cipher is passed in.
 * Encryption pads first and then works in place; decryption unpads last.
 */
#include "platform/crypto/CbcMode.h"

#include <nettle/cbc.h>

#include <stdexcept>

#include "platform/crypto/Pkcs7.h"

namespace platform::crypto {

Bytes cbcEncryptPadded(const void* key, nettle_cipher_func* encrypt, size_t blockSize, ByteView iv, ByteView plain) {
  Bytes data = pkcs7Pad(plain, blockSize);
  // nettle overwrites this buffer with the running chain block, so iv must hold blockSize bytes.
  Bytes chain(iv.begin(), iv.end());
  cbc_encrypt(key, encrypt, blockSize, chain.data(), data.size(), data.data(), data.data());
  return data;
}

Bytes cbcDecryptPadded(const void* key, nettle_cipher_func* decrypt, size_t blockSize, ByteView iv, ByteView cipher) {
  // Padding adds at least one byte, so genuine output is never empty.
  if (cipher.empty() || cipher.size() % blockSize != 0)
    throw std::runtime_error("The input data is not a complete block.");
  Bytes data(cipher.size());
  Bytes chain(iv.begin(), iv.end());
  cbc_decrypt(key, decrypt, blockSize, chain.data(), data.size(), data.data(), cipher.data());
  return pkcs7Unpad(std::move(data), blockSize);
}

}  // namespace platform::crypto
