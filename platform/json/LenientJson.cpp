#include "platform/json/LenientJson.h"

#include <string>

namespace platform::json {

// Only characters inside string literals change, so a text that was valid JSON parses to the same
// value.
std::string escapeRawControls(std::string_view text) {
  static constexpr char HEX[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  bool inString = false, escaped = false;
  for (char c : text) {
    auto u = static_cast<unsigned char>(c);
    if (inString && u < 0x20) {
      if (escaped) out.pop_back();  // "\<LF>" reads as the line feed itself
      out += "\\u00";
      out.push_back(HEX[u >> 4]);
      out.push_back(HEX[u & 0xF]);
      escaped = false;
      continue;
    }
    out.push_back(c);
    if (!inString) {
      inString = c == '"';
    } else if (escaped) {
      escaped = false;
    } else if (c == '\\') {
      escaped = true;
    } else if (c == '"') {
      inString = false;
    }
  }
  return out;
}

std::optional<nlohmann::ordered_json> parseLenient(std::string_view text) {
  auto value = nlohmann::ordered_json::parse(escapeRawControls(text), nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

}  // namespace platform::json
