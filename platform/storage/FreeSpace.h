#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform::storage {

class FreeSpace {
 public:
  // Bytes the app may still write on the file system that holds `path` (statvfs, blocks free to
  // unprivileged users); none when it cannot be found out (see reportIoFailure for `error`).
  static std::optional<uint64_t> of(const std::filesystem::path& path, std::string* error = nullptr);

  // Tests answer in place of statvfs; none puts statvfs back. Reset by Statics.
  using Provider = std::function<std::optional<uint64_t>(const std::filesystem::path&, std::string* error)>;
  static void setProvider(Provider provider);
};

}  // namespace platform::storage
