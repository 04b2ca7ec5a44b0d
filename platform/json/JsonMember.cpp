/*
 * Looks a member up in two passes: in {"ID":1,"id":2}, "id" gives 2 by the exact pass and "Id"
 * gives 1 by the scan.
 */
#include "platform/json/JsonMember.h"

#include "platform/text/Unicode.h"

namespace platform::json {

const nlohmann::ordered_json* findMember(const nlohmann::ordered_json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  auto exact = object.find(key);
  // The result points into `object` and must not outlive it.
  if (exact != object.end()) return &*exact;
  for (auto it = object.begin(); it != object.end(); ++it)
    if (text::equalsIgnoreCase(it.key(), key)) return &it.value();
  return nullptr;
}

}  // namespace platform::json
