/*
 * Reads the list into two parallel vectors, where one index gives a file's name and its size.
 */
#include "src/video/VideoList.h"

#include <nlohmann/json.hpp>

#include "platform/json/JsonRecord.h"

namespace video {

using platform::json::JsonMappingError;
using platform::json::JsonRecord;

VideoList VideoList::parse(std::string_view json) {
  // With exceptions turned off, malformed text gives a discarded value, which fails the object
  // check and so ends in the same JsonMappingError.
  auto document = nlohmann::ordered_json::parse(json, nullptr, false);
  if (!document.is_object()) throw JsonMappingError("The video list is not a JSON object");
  JsonRecord record(document);
  VideoList out;
  for (size_t n = 0;; ++n) {
    const std::string key = "file" + std::to_string(n);
    if (!record.member(key)) break;
    JsonRecord entry = record.getRecord(key);
    out.names.push_back(entry.getString("name"));
    out.sizes.push_back(entry.getInt64("size"));
  }
  return out;
}

}  // namespace video
