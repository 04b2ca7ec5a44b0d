#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace data {

// The file operations of the layers that keep a save file as a file.
class StoredFile {
 public:
  // A regular file is there; any error gives false.
  static bool exists(const std::filesystem::path& path);
  // The text, a UTF-8 byte-order mark dropped; throws std::runtime_error with the reason.
  static std::string read(const std::filesystem::path& path);
  // Replaces the file atomically, making its folder when missing; false on failure.
  static bool write(const std::filesystem::path& path, const std::string& text);
  // Renames the file to "<path>.bad", replacing an older one; the new path, or none.
  static std::optional<std::string> keepBad(const std::filesystem::path& path);
};

}  // namespace data
