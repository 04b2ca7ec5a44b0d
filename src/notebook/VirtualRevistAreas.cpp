/*
 * Turns metadata text into a list of areas, all or nothing. read checks the outer shape, and
 * readArea pulls each item's fields through JsonRecord; a mapping error there becomes none, so one
 * bad item discards the areas read before it.
 */
#include "src/notebook/VirtualRevistAreas.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/json/JsonRecord.h"

namespace VyrUtils::Interface::VirtualRevista::Areas::Metadata {

namespace {

using platform::json::JsonRecord;

// Out of float range reads as an infinity, which the area checks then refuse.
float toFloat(double value) {
  // A double beyond float's range must not reach the cast, whose result would be undefined; 1e300
  // becomes infinity instead.
  constexpr double limit = std::numeric_limits<float>::max();
  if (value > limit) return std::numeric_limits<float>::infinity();
  if (value < -limit) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

VirtualRevistArea readArea(const JsonRecord& record) {
  JsonRecord rect = record.getRecord("Rect");
  JsonRecord position = rect.getRecord("position");
  VirtualRevistArea area;
  area.Rect(
      AreaRect(toFloat(rect.getNumber("x")), toFloat(rect.getNumber("y")), toFloat(rect.getNumber("width")),
               toFloat(rect.getNumber("height")),
               {toFloat(position.getNumber("x")), toFloat(position.getNumber("y")), toFloat(position.getNumber("z"))}));
  area.Metadata(record.getString("Metadata"));
  return area;
}

}  // namespace

std::optional<VirtualRevistAreas> VirtualRevistAreas::read(std::string_view text) {
  // With exceptions turned off, malformed text comes back as a discarded value, which the next
  // line tests.
  auto document = nlohmann::ordered_json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return std::nullopt;
  const nlohmann::ordered_json* list = JsonRecord(document).member("Areas");
  // An empty array passes and gives a collection without areas, which differs from none.
  if (!list || !list->is_array()) return std::nullopt;
  std::vector<VirtualRevistArea> areas;
  try {
    for (const auto& item : *list) {
      JsonRecord record(item);
      if (!record.isObject()) return std::nullopt;
      areas.push_back(readArea(record));
    }
  } catch (const platform::json::JsonMappingError&) {
    return std::nullopt;
  } catch (const nlohmann::ordered_json::exception&) {
    return std::nullopt;
  }
  return VirtualRevistAreas(std::move(areas));
}

}  // namespace VyrUtils::Interface::VirtualRevista::Areas::Metadata
