#pragma once

#include <cstddef>

#include "platform/crypto/Bytes.h"

namespace platform::crypto {

// From the operating system's generator; throws std::runtime_error if it cannot be read.
Bytes randomBytes(size_t count);

}  // namespace platform::crypto
