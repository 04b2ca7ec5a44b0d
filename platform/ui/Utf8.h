#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::utf8 {

// Bytes of the sequence that starts with `lead`; 1 for a byte that starts none.
size_t sequenceLength(unsigned char lead);
// Code points of UTF-8 text; a malformed byte stands for itself.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);
size_t length(std::string_view text);

}  // namespace platform::utf8
