/*
 * Converts between UTF-8 and code points, putting REPLACEMENT_CHARACTER in place of whatever is
 * invalid, so neither direction reports an error.
 */
#include "platform/text/Utf8.h"

#include <utf8proc.h>

namespace platform::text {

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  // Enough for any input, since each code point pushed consumes at least one byte.
  out.reserve(text.size());
  const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  auto left = static_cast<utf8proc_ssize_t>(text.size());
  while (left > 0) {
    utf8proc_int32_t cp = 0;
    utf8proc_ssize_t n = utf8proc_iterate(p, left, &cp);
    if (n <= 0) {
      out.push_back(REPLACEMENT_CHARACTER);
      // Skipping a single byte guarantees progress and picks up at the next valid sequence: "a",
      // 0xFF, "b" gives three code points.
      n = 1;
    } else {
      out.push_back(static_cast<char32_t>(cp));
    }
    p += n;
    left -= n;
  }
  return out;
}

void appendUtf8(std::string& out, char32_t codePoint) {
  // Surrogates and values above U+10FFFF are replaced here; what remains encodes to one to four
  // bytes, which fits the buffer.
  if (!utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(codePoint))) codePoint = REPLACEMENT_CHARACTER;
  utf8proc_uint8_t buffer[4];
  auto n = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), buffer);
  out.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(n));
}

std::string encodeUtf8(std::u32string_view codePoints) {
  std::string out;
  out.reserve(codePoints.size());
  for (char32_t cp : codePoints) appendUtf8(out, cp);
  return out;
}

}  // namespace platform::text
