#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform::text {

// A 32-bit decimal integer: blanks (U+0009..U+000D, space) around it, one optional sign, ASCII
// digits only; none on anything else or when the value does not fit.
std::optional<int32_t> parseInt32(std::string_view text);

}  // namespace platform::text
