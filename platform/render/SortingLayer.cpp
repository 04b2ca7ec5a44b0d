/*
 * Keeps the sorting layer names in one list where position is drawing order, starting again from
 * "Default" alone on a reset or a new set of layers.
 */
#include "platform/render/SortingLayer.h"

#include <algorithm>

#include "platform/core/Statics.h"

namespace platform {

namespace {
std::vector<std::string>& list() {
  static std::vector<std::string> names{SortingLayer::DEFAULT};
  return names;
}
StaticReset reset{[] { list().assign(1, SortingLayer::DEFAULT); }};
}  // namespace

void SortingLayer::add(const std::string& name) {
  if (!exists(name)) list().push_back(name);
}

void SortingLayer::setLayers(const std::vector<std::string>& namesAfterDefault) {
  list().assign(1, DEFAULT);
  // Names already present are skipped by add(), so {"A", "Default", "A", "B"} gives Default, A, B.
  for (auto& n : namesAfterDefault) add(n);
}

const std::vector<std::string>& SortingLayer::layers() { return list(); }

int SortingLayer::indexOf(std::string_view name) {
  auto& names = list();
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

}  // namespace platform
