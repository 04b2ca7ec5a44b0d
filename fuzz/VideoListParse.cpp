// Arbitrary bytes as a server's video list. The reader either refuses the text with its mapping
// error or reads names and sizes in pairs, and a list written back from what it read reads the
// same again.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "platform/json/JsonRecord.h"
#include "src/video/VideoList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  video::VideoList list;
  try {
    list = video::VideoList::parse(text);
  } catch (const platform::json::JsonMappingError&) {
    return 0;
  }
  CHECK(list.names.size() == list.sizes.size());

  nlohmann::ordered_json written = nlohmann::ordered_json::object();
  for (size_t i = 0; i < list.names.size(); ++i)
    written["file" + std::to_string(i)] = {{"name", list.names[i]}, {"size", list.sizes[i]}};
  const video::VideoList reread = video::VideoList::parse(written.dump());
  CHECK(reread.names == list.names);
  CHECK(reread.sizes == list.sizes);
  return 0;
}
