#pragma once

#include <string>
#include <string_view>

namespace platform::net {

// Every byte but the unreserved letters, digits and "-._~", and those in `alsoKeep`, as "%XX" with
// upper-case hex digits: "a+b/c=" becomes "a%2Bb%2Fc%3D".
std::string escapeDataString(std::string_view text, std::string_view alsoKeep = {});

}  // namespace platform::net
