#pragma once

#include <string>

#include "platform/crypto/Bytes.h"

namespace platform::crypto {

// 64 lower-case hexadecimal digits.
std::string hmacSha256Hex(ByteView key, ByteView message);

}  // namespace platform::crypto
