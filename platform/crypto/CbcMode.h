#pragma once

#include <nettle/nettle-types.h>

#include "platform/crypto/Bytes.h"

namespace platform::crypto {

// CBC over any nettle block cipher with PKCS#7 padding; the IV is copied, never changed.
Bytes cbcEncryptPadded(const void* key, nettle_cipher_func* encrypt, size_t blockSize, ByteView iv, ByteView plain);
// Throws std::runtime_error for a cipher text that is not whole blocks or whose padding is bad.
Bytes cbcDecryptPadded(const void* key, nettle_cipher_func* decrypt, size_t blockSize, ByteView iv, ByteView cipher);

}  // namespace platform::crypto
