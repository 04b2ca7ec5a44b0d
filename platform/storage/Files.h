#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tasks/Task.h"

namespace platform::storage {

// File helpers. Failures return false or none (see reportIoFailure for `error`).
class Files {
 public:
  // The whole file as UTF-8: a UTF-8 byte-order mark is dropped, UTF-16 and UTF-32 text with its
  // mark is converted; text without a mark is taken as UTF-8.
  static std::optional<std::string> readAllText(const std::filesystem::path& path, std::string* error = nullptr);
  // UTF-8 without a mark, replacing the file atomically.
  static bool writeAllText(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr);
  // The same on a worker thread; the task fails with the reason.
  static std::shared_ptr<tasks::Task<void>> writeAllTextAsync(std::filesystem::path path, std::string text);

  // Regular files directly in `folder` whose names match `pattern` ("*" any run, "?" one
  // character), sorted by name; empty when the folder is missing.
  static std::vector<std::filesystem::path> listFiles(const std::filesystem::path& folder, std::string_view pattern);
  static bool matchesWildcard(std::string_view name, std::string_view pattern);

  static std::optional<std::chrono::system_clock::time_point> lastWriteTime(const std::filesystem::path& path,
                                                                            std::string* error = nullptr);
  // A missing file counts as deleted; a folder is not a file and is refused.
  static bool deleteFile(const std::filesystem::path& path, std::string* error = nullptr);
  static bool createDirectories(const std::filesystem::path& path, std::string* error = nullptr);
};

}  // namespace platform::storage
