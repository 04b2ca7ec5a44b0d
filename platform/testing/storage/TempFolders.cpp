/*
 * Creates one subfolder per storage location under a given root and points the matching Folders
 * path at it.
 */
#include "platform/testing/storage/TempFolders.h"

#include "platform/storage/Folders.h"

namespace platform::testing {

void TempFolders::install(const std::filesystem::path& root) {
  using storage::Folders;
  auto make = [&](const char* name) {
    auto path = root / name;
    // Creates missing parents too, so root need not exist yet, and accepts a folder that is
    // already there.
    std::filesystem::create_directories(path);
    return path;
  };
  Folders::setPersistentDataPath(make("persistent"));
  Folders::setTemporaryCachePath(make("cache"));
  Folders::setStreamingAssetsPath(make("streaming"));
  Folders::setDocumentsPath(make("documents"));
  Folders::setConfigPath(make("config"));
  Folders::setWorkingPath(make("working"));
}

}  // namespace platform::testing
