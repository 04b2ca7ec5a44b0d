#pragma once

#include <filesystem>

namespace platform::testing {

// Points every Folders path at its own subfolder of `root` (persistent, cache, streaming,
// documents, config, working) and creates them. The statics reset puts the defaults back.
class TempFolders {
 public:
  static void install(const std::filesystem::path& root);
};

}  // namespace platform::testing
