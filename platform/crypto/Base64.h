#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace platform::crypto {

// Standard alphabet ("+", "/"), "=" padding, no line breaks.
std::string base64Encode(ByteView data);
// Strict: whole groups of four, alphabet characters only, padding only at the end and with zero
// bits beneath it, no white space. None otherwise.
std::optional<Bytes> base64Decode(std::string_view text);

}  // namespace platform::crypto
