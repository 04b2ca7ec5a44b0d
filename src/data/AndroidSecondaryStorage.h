#pragma once

#include <stdexcept>
#include <string>

namespace data {

// A key name that cannot be a file name of the store.
class FormatException : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// A small key-value store: one file per key directly in the persistent data folder, holding the
// Base64 of the value's UTF-8 bytes. Keys are trimmed, inner spaces become "_", and anything but
// A-Z, a-z, 0-9, "_" and "-" is refused (FormatException), so a key never names another folder.
class AndroidSecondaryStorage {
 public:
  static std::string GetStoragePath();
  static bool IsAlphanumeric(const std::string& input);
  // A failed write is logged, not raised.
  static void SetKey(const std::string& name, const std::string& value);
  // The default when nothing is stored, or what is stored cannot be read or decoded (logged).
  static std::string GetKey(const std::string& name, const std::string& defaultValue);
  static bool Exists(const std::string& name);

 private:
  static std::string FilePath(const std::string& name, bool quoteName);
};

}  // namespace data
