#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace video {

// The movies a server offers, read from its "list.json": an object with entries "file0",
// "file1", ... (reading stops at the first number that is missing), each with a "name" and a
// "size" in bytes given as a number or as a text of digits.
struct VideoList {
  std::vector<std::string> names;
  std::vector<int64_t> sizes;

  // Throws platform::json::JsonMappingError for text that is not a JSON object, an entry that is
  // not an object, or a name or size of the wrong kind.
  static VideoList parse(std::string_view json);
};

}  // namespace video
