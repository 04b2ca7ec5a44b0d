// Arbitrary bytes as a page's area metadata file. Reading never throws; what it reads, written
// back as a metadata file, reads again as the same areas.
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "src/notebook/VirtualRevistAreas.h"

using VyrUtils::Interface::VirtualRevista::Areas::Metadata::AreaRect;
using VyrUtils::Interface::VirtualRevista::Areas::Metadata::VirtualRevistAreas;

namespace {

bool finite(const AreaRect& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height) &&
         std::isfinite(r.position.x) && std::isfinite(r.position.y) && std::isfinite(r.position.z);
}

bool same(const AreaRect& a, const AreaRect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height && a.position.x == b.position.x &&
         a.position.y == b.position.y && a.position.z == b.position.z;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  auto areas = VirtualRevistAreas::read(text);
  if (!areas) return 0;
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& area : areas->Areas()) {
    const AreaRect& r = area.Rect();
    // Infinities have no JSON form; the notebook refuses such areas anyway.
    if (!finite(r)) return 0;
    list.push_back({{"Rect",
                     {{"x", r.x},
                      {"y", r.y},
                      {"width", r.width},
                      {"height", r.height},
                      {"position", {{"x", r.position.x}, {"y", r.position.y}, {"z", r.position.z}}}}},
                    {"Metadata", area.Metadata()}});
  }
  const std::string written =
      nlohmann::ordered_json{{"Areas", list}}.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  auto again = VirtualRevistAreas::read(written);
  CHECK(again);
  CHECK(again->Areas().size() == areas->Areas().size());
  for (size_t i = 0; i < areas->Areas().size(); ++i) {
    CHECK(same(again->Areas()[i].Rect(), areas->Areas()[i].Rect()));
    // Text that is not UTF-8 is written with replacement characters, so only valid text compares.
    if (written.find("\xEF\xBF\xBD") == std::string::npos)
      CHECK(again->Areas()[i].Metadata() == areas->Areas()[i].Metadata());
  }
  return 0;
}
