#pragma once

#include <cstddef>

#include "platform/crypto/Bytes.h"

namespace platform::crypto {

// Always adds 1..blockSize bytes, each holding the count.
Bytes pkcs7Pad(ByteView data, size_t blockSize);
// Throws std::runtime_error when the length or the padding bytes are wrong.
Bytes pkcs7Unpad(Bytes data, size_t blockSize);

}  // namespace platform::crypto
