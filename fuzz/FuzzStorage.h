#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/core/Console.h"
#include "platform/storage/Folders.h"
#include "platform/storage/MemoryPreferencesStore.h"
#include "platform/storage/Preferences.h"

// Where a harness's files and preferences go while it runs: a folder of its own, removed at exit,
// and preferences in memory. Held in a function-local static of the entry point.
class FuzzStorage {
 public:
  explicit FuzzStorage(const std::string& harness) : folder_(folderFor(harness)) {
    platform::Console::setEchoToStderr(false);
    std::filesystem::create_directories(folder_);
    platform::storage::Folders::setPersistentDataPath(folder_);
    platform::storage::Preferences::setStore(std::make_shared<platform::storage::MemoryPreferencesStore>());
  }
  ~FuzzStorage() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  FuzzStorage(const FuzzStorage&) = delete;
  FuzzStorage& operator=(const FuzzStorage&) = delete;

 private:
  static std::filesystem::path folderFor(const std::string& harness) {
    // Memory-backed where there is one: every input writes and syncs files.
    namespace fs = std::filesystem;
    fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / (harness + "-" + std::to_string(::getpid()));
  }

  std::filesystem::path folder_;
};
