/*
 * Converts between UTF-8 bytes and code points. decode() takes each sequence's length from its
 * first byte, and length() counts what decode() returns.
 */
#include "platform/ui/Utf8.h"

namespace platform::utf8 {

// The high bits of the first byte give the length: 0xC3 >> 5 is 6, so 2. A continuation byte such
// as 0xA9 matches no pattern and counts as 1.
size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

std::u32string decode(std::string_view text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    size_t len = sequenceLength(lead);
    // A sequence cut off by the end of the text is read as a single byte, which keeps the loop
    // below within bounds.
    if (i + len > text.size()) len = 1;
    // The mask strips the length bits. For 0xC3 0xA9 it is 0x1F, leaving 3; then 3 << 6 | 0x29
    // gives 0xE9.
    char32_t c = len == 1 ? lead : lead & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(c);
    i += len;
  }
  return out;
}

// Picks the shortest form by range and puts six bits in each byte after the first: 0xE9 becomes
// 0xC3 0xA9.
std::string encode(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

size_t length(std::string_view text) { return decode(text).size(); }

}  // namespace platform::utf8
