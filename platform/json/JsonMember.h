#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace platform::json {

// The member named `key`: the exact spelling first, else the first whose name matches ignoring
// case. None when `object` is not an object or has no such member.
const nlohmann::ordered_json* findMember(const nlohmann::ordered_json& object, std::string_view key);

}  // namespace platform::json
