#pragma once

#include <filesystem>
#include <string>

namespace platform::storage {

// The app's folders. Each can be pointed elsewhere (tests use temporary ones); an empty path
// puts the default back, and a reset of the statics drops every override.
//
// Defaults: persistent data $XDG_DATA_HOME/<company>/<product>; temporary cache
// $XDG_CACHE_HOME/<company>/<product>; streaming assets from the setting folders.streamingAssets,
// else assets/StreamingAssets beside the executable; documents the XDG documents folder; config
// $XDG_CONFIG_HOME; working the current folder. Company and product come from the settings
// app.company and app.product. Under a test run (WORKBOOK_TEST set) the user's folders are never
// the default: those four lie in a temporary folder of the process.
class Folders {
 public:
  static std::filesystem::path persistentDataPath();
  static std::filesystem::path temporaryCachePath();
  static std::filesystem::path streamingAssetsPath();
  static std::filesystem::path documentsPath();
  static std::filesystem::path configPath();
  static std::filesystem::path workingPath();

  static void setPersistentDataPath(const std::filesystem::path& path);
  static void setTemporaryCachePath(const std::filesystem::path& path);
  static void setStreamingAssetsPath(const std::filesystem::path& path);
  static void setDocumentsPath(const std::filesystem::path& path);
  static void setConfigPath(const std::filesystem::path& path);
  static void setWorkingPath(const std::filesystem::path& path);

  static std::string companyName();
  static std::string productName();

  static void reset();
};

}  // namespace platform::storage
