#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform::json {

// Parses JSON that may hold raw control characters inside strings, as old save files do; they
// read as the characters themselves. None when the text is not JSON even so.
std::optional<nlohmann::ordered_json> parseLenient(std::string_view text);

// The text with those raw control characters escaped and nothing else changed, for a caller that
// runs its own parser (a SAX handler) over old files.
std::string escapeRawControls(std::string_view text);

}  // namespace platform::json
