#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace shell {

// The product's settings that content sets on the first scene's object; kept for the whole run.
class ProductConfig : public platform::Component {
 public:
  // The component most recently created; none before.
  static platform::Ref<ProductConfig> instance;

  ProductConfig();

  std::string PRODUCT_NAME = "UNDEFINED";
  std::string PACKAGE_NAME = "UNDEFINED";
  std::string PRODUCT_ID = "UNDEFINED";
  std::string VERSION_STRING = "UNDEFINED";
  std::string SAVEFILE_FOLDER_NAME = "UNDEFINED";
  std::string SETTINGS_FILE_NAME = "UNDEFINED";
  std::string STREAMING_URL_BASE = "UNDEFINED";
  std::string DOWNLOAD_URL_BASE = "UNDEFINED";
  std::string CRASH_REPORTING_UUID = "UNDEFINED";
  std::string UPDATER_PACKAGE_SUFFIX = "UNDEFINED";
  bool showVersionText = true;

  bool isDebugConfig() const { return _isDebugConfig; }
  void setDebugConfig(bool value) { _isDebugConfig = value; }
  const std::string& GetUpdatePackageSuffix() const { return UPDATER_PACKAGE_SUFFIX; }

 private:
  bool _isDebugConfig = false;
};

}  // namespace shell
