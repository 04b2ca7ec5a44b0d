/*
 * Binds nettle's DES to the shared CBC and padding helpers. Both directions build their context
 * through makeKey(), so the same size and key checks apply to each.
 */
#include "platform/crypto/DesCbc.h"

#include <nettle/des.h>

#include <stdexcept>

#include "platform/crypto/CbcMode.h"

namespace platform::crypto {

namespace {

des_ctx makeKey(ByteView key, ByteView iv) {
  if (key.size() != DES_KEY_SIZE) throw std::invalid_argument("A DES key is 8 bytes");
  if (iv.size() != DES_BLOCK_SIZE) throw std::invalid_argument("A DES IV is 8 bytes");
  des_ctx ctx;
  // des_set_key returns 0 for a weak key; the exception then discards the context.
  if (!des_set_key(&ctx, key.data())) throw std::invalid_argument("Specified key is a known weak key for 'DES'");
  return ctx;
}

// Matches the untyped signature of the CBC helper; ctx must point to a des_ctx.
void encryptBlocks(const void* ctx, size_t length, uint8_t* dst, const uint8_t* src) {
  des_encrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}
void decryptBlocks(const void* ctx, size_t length, uint8_t* dst, const uint8_t* src) {
  des_decrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

}  // namespace

Bytes desCbcEncrypt(ByteView key, ByteView iv, ByteView plain) {
  des_ctx ctx = makeKey(key, iv);
  return cbcEncryptPadded(&ctx, &encryptBlocks, DES_BLOCK_SIZE, iv, plain);
}

Bytes desCbcDecrypt(ByteView key, ByteView iv, ByteView cipher) {
  // DES uses one key schedule for both directions, so only the block function differs from
  // encryption.
  des_ctx ctx = makeKey(key, iv);
  return cbcDecryptPadded(&ctx, &decryptBlocks, DES_BLOCK_SIZE, iv, cipher);
}

}  // namespace platform::crypto
