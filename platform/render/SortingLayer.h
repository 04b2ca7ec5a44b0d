#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The project's ordered list of sorting layers, registered by the content; "Default" is always
// first. Renderers draw by the position of their layer in this list.
class SortingLayer {
 public:
  static constexpr const char* DEFAULT = "Default";

  // Appends a layer; adding a name that is already listed does nothing.
  static void add(const std::string& name);
  // The whole list after "Default", in drawing order; replaces what the content registered before.
  static void setLayers(const std::vector<std::string>& namesAfterDefault);
  static const std::vector<std::string>& layers();
  // Position in the list; -1 for a name nobody registered.
  static int indexOf(std::string_view name);
  static bool exists(std::string_view name) { return indexOf(name) >= 0; }
};

}  // namespace platform
