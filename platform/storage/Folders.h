#pragma once
// Stand-in until the storage module lands; replaced by it on merge.
#include <filesystem>
namespace platform::storage {
class Folders {
 public:
  static std::filesystem::path persistentDataPath() { return path(); }
  static void setPersistentDataPath(std::filesystem::path p) { path() = std::move(p); }

 private:
  static std::filesystem::path& path() {
    static std::filesystem::path p = std::filesystem::temp_directory_path();
    return p;
  }
};
}  // namespace platform::storage
