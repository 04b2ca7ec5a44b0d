/*
 * Makes the path absolute, folds "." and ".." without following symlinks, then escapes it.
 */
#include "platform/net/FileUrl.h"

#include "platform/net/UriEscape.h"

namespace platform::net {

std::string fileUrl(const std::filesystem::path& path) {
  return "file://" + escapeDataString(std::filesystem::absolute(path).lexically_normal().string(), "/");
}

}  // namespace platform::net
