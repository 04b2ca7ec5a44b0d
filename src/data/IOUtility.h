#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "src/data/StreamingAssetsLoadTask.h"

namespace data {

// An input-output failure reported to the caller.
class IOException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Temporary files of the video player, directly in the persistent data folder: "vyr_tmp.<ext>",
// or "vyr_tmp<n>+.<ext>" when that name is taken by something that cannot be deleted. Any file
// matching "vyr_tmp*.*" there may be deleted by CleanTempFiles at any time.
class IOUtility {
 public:
  static constexpr size_t COPY_CHUNK = 1024 * 1024;
  static constexpr int MAX_TEMP_NAMES = 50;
  static constexpr int STREAMING_ASSET_TIMEOUT_SECONDS = 10;

  // The path of a new temporary file holding `data`. Throws as the stream form does.
  static std::string WriteToTempFile(std::span<const uint8_t> data, const std::string& extension);
  // Copies `source` from its start (when it can seek) into a new temporary file in 1 MiB chunks.
  // A length of 0 or less is taken from a seekable stream. Throws std::invalid_argument for a
  // missing source, IOException "Not enough space on device!" (nothing written), "Could not
  // delete old temp file or use new one withing reason!", or the read or write failure (the
  // partial file removed).
  static std::string WriteToTempFile(std::istream* source, int64_t sourceLength, const std::string& extension);
  // A free temporary path for `extension` (leading dots ignored), an old file of that name deleted;
  // none after 50 names that could not be freed. An extension holding a "/" is refused
  // (std::invalid_argument).
  static std::optional<std::string> GetTempFile(const std::string& extension);
  // Copies the streaming asset `assetName` to a temporary file through a web request. A failed
  // copy removes every temporary file; a name that leaves the streaming-assets folder fails.
  static std::shared_ptr<StreamingAssetsLoadTask> GetRawFileFromStreamingAsset(const std::string& assetName);
  // Deletes every temporary file; false when one could not be deleted. Does nothing and returns
  // true when `canClean` is false.
  static bool CleanTempFiles(bool canClean);
  // The persistent data folder followed by "/", made when missing (IOException when it cannot be).
  static std::string GetTempFolder();
  // Free bytes on the file system of `path` (the persistent data folder when empty); INT64_MAX,
  // which counts as enough, when it cannot be found out.
  static int64_t GetAvailableSpace(const std::string& path = "");
  // The platform's free-space query; logs "StatFs failed: " and the reason when it fails.
  static bool TryGetSpaceAndroid(const std::string& path, int64_t& free);
};

}  // namespace data
