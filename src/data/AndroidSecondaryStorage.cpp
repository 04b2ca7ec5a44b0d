/*
 * Maps key names to files and moves values in and out of them as Base64, going to the disk on each
 * call without a cache. Reads, writes and existence checks first pass the name through FilePath,
 * so a refused name throws from all of them, whereas disk and decoding errors end in the log.
 */
#include "src/data/AndroidSecondaryStorage.h"

#include <filesystem>
#include <regex>

#include "platform/core/Console.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/text/Unicode.h"
#include "src/common/text/StringUtils.h"

namespace data {

namespace fs = std::filesystem;
using platform::Console;
using platform::storage::Files;

std::string AndroidSecondaryStorage::GetStoragePath() {
  return platform::storage::Folders::persistentDataPath().string();
}

bool AndroidSecondaryStorage::IsAlphanumeric(const std::string& input) {
  static const std::regex pattern("^[a-zA-Z0-9_-]+$");
  return std::regex_match(input, pattern);
}

std::string AndroidSecondaryStorage::FilePath(const std::string& name, bool quoteName) {
  std::string key = platform::text::trim(name);
  // Trimming came first, so outer spaces vanish instead of turning into underscores: " my key "
  // gives "my_key". The names "my key" and "my_key" therefore share one file.
  for (char& c : key)
    if (c == ' ') c = '_';
  // The pattern needs at least one character, so an empty or blank name is refused too.
  if (!IsAlphanumeric(key))
    throw FormatException("The key name '" + (quoteName ? name : key) +
                          "' contains non-alphanumeric characters. It must only contain A-Z, a-z, 0-9.");
  return (fs::path(GetStoragePath()) / key).string();
}

void AndroidSecondaryStorage::SetKey(const std::string& name, const std::string& value) {
  const std::string file = FilePath(name, false);
  std::string error;
  if (!Files::createDirectories(GetStoragePath(), &error) ||
      !Files::writeAllText(file, common::StringUtils::Base64Encode(value), &error))
    Console::error("Failed to write file " + file + ": " + error);
}

std::string AndroidSecondaryStorage::GetKey(const std::string& name, const std::string& defaultValue) {
  const std::string file = FilePath(name, false);
  std::error_code ec;
  // With an error code this returns false instead of throwing, so a path that cannot be queried
  // counts as nothing stored, without a log entry.
  if (!fs::is_regular_file(file, ec)) return defaultValue;
  std::string error;
  auto text = Files::readAllText(file, &error);
  if (!text) {
    Console::error("Failed to read file " + file + ": " + error);
    return defaultValue;
  }
  try {
    return common::StringUtils::Base64Decode(*text);
  } catch (const std::invalid_argument& e) {
    Console::error("Failed to decode Base64 content from " + file + ": " + e.what());
    return defaultValue;
  }
}

bool AndroidSecondaryStorage::Exists(const std::string& name) {
  std::error_code ec;
  return fs::is_regular_file(FilePath(name, true), ec);
}

}  // namespace data
