#pragma once

#include <vector>

namespace common {

// An array as a record, for stores and JSON mappers that want an object at the top.
template <class T>
class ArrayWrapper {
 public:
  std::vector<T> Items;

  ArrayWrapper() = default;
};

// JSON form {"Items": [...]}; a missing member reads as no items.
template <class Json, class T>
void to_json(Json& json, const ArrayWrapper<T>& wrapper) {
  json = Json::object();
  json["Items"] = wrapper.Items;
}

template <class Json, class T>
void from_json(const Json& json, ArrayWrapper<T>& wrapper) {
  wrapper.Items.clear();
  if (json.is_object() && json.contains("Items") && !json.at("Items").is_null())
    wrapper.Items = json.at("Items").template get<std::vector<T>>();
}

}  // namespace common
