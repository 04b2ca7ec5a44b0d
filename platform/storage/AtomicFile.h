#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform::storage {

enum class AtomicWriteStep { CREATE_TEMPORARY, WRITE, SYNC, CLOSE, RENAME, SYNC_FOLDER };
const char* atomicWriteStepName(AtomicWriteStep step);

// Replaces a small file so that a crash at any moment leaves the old or the new contents, never a
// mix: write a temporary sibling, fsync it, rename it over the target, fsync the folder.
class AtomicFile {
 public:
  // False on failure (see reportIoFailure); the target is then untouched.
  static bool write(const std::filesystem::path& path, std::string_view contents, std::string* error = nullptr);
  static std::filesystem::path temporarySibling(const std::filesystem::path& path);

  // For crash tests: asked before every step; false stops the write there as a crash would,
  // leaving whatever is on disk (a stop at WRITE writes half the bytes first). Reset by Statics.
  using CrashHook = std::function<bool(AtomicWriteStep)>;
  static void setCrashHook(CrashHook hook);
};

}  // namespace platform::storage
