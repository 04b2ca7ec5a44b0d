#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/storage/PreferencesStore.h"

namespace platform::storage {

// The app's key-value preferences. A key holds one int, float or text; reading it as another kind
// gives the default. Changes last once saved.
class Preferences {
 public:
  static bool hasKey(const std::string& key);
  static std::string getString(const std::string& key, const std::string& defaultValue = "");
  static int32_t getInt(const std::string& key, int32_t defaultValue = 0);
  static float getFloat(const std::string& key, float defaultValue = 0);
  static void setString(const std::string& key, const std::string& value);
  static void setInt(const std::string& key, int32_t value);
  static void setFloat(const std::string& key, float value);
  static void deleteKey(const std::string& key);
  static void deleteAll();
  static bool save();

  // By default a FilePreferencesStore on defaultFile(), made on first use. Reset by Statics.
  static void setStore(std::shared_ptr<PreferencesStore> store);
  static std::shared_ptr<PreferencesStore> store();
  // <config folder>/<company>/<product>/preferences.json
  static std::filesystem::path defaultFile();
};

}  // namespace platform::storage
