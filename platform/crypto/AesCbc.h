#pragma once

#include "platform/crypto/Bytes.h"

namespace platform::crypto {

inline constexpr size_t AES256_KEY_SIZE = 32;
inline constexpr size_t AES_BLOCK_SIZE = 16;

// AES-256 in CBC mode with PKCS#7 padding; wrong key or IV lengths throw std::invalid_argument.
Bytes aes256CbcEncrypt(ByteView key, ByteView iv, ByteView plain);
// Throws std::runtime_error for a cipher text that is not whole blocks or whose padding is bad.
Bytes aes256CbcDecrypt(ByteView key, ByteView iv, ByteView cipher);

}  // namespace platform::crypto
