/*
 * Percent-encodes text byte by byte, so a multi-byte UTF-8 character becomes several escapes.
 */
#include "platform/net/UriEscape.h"

namespace platform::net {

std::string escapeDataString(std::string_view text, std::string_view alsoKeep) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Unsigned, so that bytes from 0x80 up give valid indexes into HEX: 0xC3 splits into 12 and 3,
    // "%C3".
    auto u = static_cast<unsigned char>(c);
    bool unreserved = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || c == '-' ||
                      c == '.' || c == '_' || c == '~';
    if (unreserved || alsoKeep.find(c) != std::string_view::npos) {
      out.push_back(c);
    } else {
      out.push_back('%');
      out.push_back(HEX[u >> 4]);
      out.push_back(HEX[u & 0xF]);
    }
  }
  return out;
}

}  // namespace platform::net
