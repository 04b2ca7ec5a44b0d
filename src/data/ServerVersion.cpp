/*
 * Turns the JSON object of a version answer into a ServerVersion, throwing when the data is no
 * object.
 */
#include "src/data/ServerVersion.h"

#include "platform/json/JsonRecord.h"

namespace data {

ServerVersion ServerVersionConverter::Read(const nlohmann::ordered_json& data) {
  if (!data.is_object()) throw std::runtime_error("The version data is not an object");
  platform::json::JsonRecord record(data);
  ServerVersion out;
  if (const auto* v = record.member("Version"); v && v->is_string()) {
    const auto& text = v->get_ref<const std::string&>();
    // Text that parse refuses, such as "7" with its single component, leaves Version none too.
    if (!text.empty() && text != "UNKNOWN") out.Version = Version::parse(text);
  }
  if (const auto* url = record.member("URL"); url && url->is_string()) out.URL = url->get<std::string>();
  out.Size = record.getInt64("Size");
  return out;
}

}  // namespace data
