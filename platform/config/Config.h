#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform::config {

// Build settings: config/workbook.json beside the executable and the WORKBOOK_* environment,
// both read once, on first use. Nested objects give dotted keys ("net.baseUrl"); the variable
// environmentName(key) overrides the file. A key that is absent, or holds the wrong kind of value,
// gives the caller's fallback, which is the system's own default.
class Config {
 public:
  static std::string getString(std::string_view key, std::string_view fallback);
  static int64_t getInt(std::string_view key, int64_t fallback);
  static double getNumber(std::string_view key, double fallback);
  static bool getBool(std::string_view key, bool fallback);
  static bool has(std::string_view key);

  // "WORKBOOK_" and the key in upper case, words split at case changes, dots and dashes:
  // "SaveFileCipherKey" -> WORKBOOK_SAVE_FILE_CIPHER_KEY, "net.baseUrl" -> WORKBOOK_NET_BASE_URL.
  static std::string environmentName(std::string_view key);

  // Where the file is looked for: config/workbook.json in the executable's folder.
  static std::filesystem::path defaultFile();
  // Reads `file` in place of the default one (tests, tools); the environment still overrides.
  static void loadFrom(const std::filesystem::path& file);
  static void reset();
};

}  // namespace platform::config
