#pragma once

#include <optional>
#include <string>

namespace data {

// The outcome of copying a streaming asset to a temporary file.
struct StreamingAssetsLoadResult {
  bool Success = false;
  // The copy's full path; none unless Success.
  std::optional<std::string> FileName;
};

}  // namespace data
