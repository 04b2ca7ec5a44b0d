#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform::testing {

// Free space as a test wants it, in place of statvfs, until the statics are reset.
class FakeFreeSpace {
 public:
  static void set(uint64_t bytes);
  // The query fails with `reason`.
  static void setUnknown(std::string reason = "statvfs is not available");
  // The paths asked about since the last set.
  static std::vector<std::filesystem::path> queries();
};

}  // namespace platform::testing
