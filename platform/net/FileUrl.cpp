#include "platform/net/FileUrl.h"

#include <cctype>

namespace platform::net {

std::string fileUrl(const std::filesystem::path& path) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string out = "file://";
  for (char c : std::filesystem::absolute(path).lexically_normal().string()) {
    auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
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
