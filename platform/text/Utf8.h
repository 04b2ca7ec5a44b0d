#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::text {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Code points of UTF-8 text; each byte that does not start a valid sequence reads as U+FFFD, so
// text from old files never stops a caller.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codePoints);
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace platform::text
