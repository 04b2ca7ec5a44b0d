#pragma once

#include <filesystem>
#include <string>

namespace platform::net {

// "file://" and the absolute path with every byte but letters, digits, "-._~" and "/"
// percent-encoded, so a name holding "#", "?", "%" or a space still names that file.
std::string fileUrl(const std::filesystem::path& path);

}  // namespace platform::net
