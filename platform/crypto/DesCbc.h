#pragma once

#include "platform/crypto/Bytes.h"

namespace platform::crypto {

inline constexpr size_t DES_KEY_SIZE = 8;
inline constexpr size_t DES_BLOCK_SIZE = 8;

// DES in CBC mode with PKCS#7 padding. The key's parity bits are ignored; a wrong key or IV
// length, or one of the known weak keys, is misuse and throws std::invalid_argument.
Bytes desCbcEncrypt(ByteView key, ByteView iv, ByteView plain);
// Throws std::runtime_error for a cipher text that is not whole blocks or whose padding is bad.
Bytes desCbcDecrypt(ByteView key, ByteView iv, ByteView cipher);

}  // namespace platform::crypto
