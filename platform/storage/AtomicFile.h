#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform::storage {

enum class AtomicWriteStep { CREATE_TEMPORARY, WRITE, SYNC, CLOSE, RENAME, SYNC_FOLDER };
const char* atomicWriteStepName(AtomicWriteStep step);

// What becomes of the temporary sibling once it has replaced the target. KEEP_SPARE swaps the two
// and keeps the replaced bytes in the sibling, which the next write overwrites in place: on ext4,
// making and freeing a file per write costs more than the syncs, for a small file written often.
enum class AtomicSibling { REMOVE, KEEP_SPARE };

// Replaces a small file so that a crash at any moment leaves the old or the new contents, never a
// mix: write a temporary sibling, sync it, rename it over the target, sync the folder.
class AtomicFile {
 public:
  // False on failure (see reportIoFailure); the target is then untouched.
  static bool write(const std::filesystem::path& path, std::string_view contents, std::string* error = nullptr,
                    AtomicSibling sibling = AtomicSibling::REMOVE);
  static std::filesystem::path temporarySibling(const std::filesystem::path& path);

  // For crash tests: asked before every step; false stops the write there as a crash would,
  // leaving whatever is on disk (a stop at WRITE writes half the bytes first). Reset by Statics.
  using CrashHook = std::function<bool(AtomicWriteStep)>;
  static void setCrashHook(CrashHook hook);
};

}  // namespace platform::storage
