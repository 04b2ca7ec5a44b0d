#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/chapters/CapitolList.h"
#include "src/shell/config/VersionDisplayAlignment.h"

namespace VyrUtils::Sound {
class SoundManager;
}

namespace shell {

// The product's settings that content sets on the first scene's object; kept for the whole run.
class ProductConfig : public platform::Component {
 public:
  // The component most recently created; none before.
  static platform::Ref<ProductConfig> instance;
  static ProductConfig* getInstance() { return instance.get(); }

  ProductConfig();
  void awake() override;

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
  std::shared_ptr<platform::AudioMixerGroup> defaultAudioMixer;
  std::vector<chapters::CapitolList> chapters;
  bool showVersionText = true;
  VyrUtils::Interface::UI::VersionDisplayAlignment versionDisplayAlignment =
      VyrUtils::Interface::UI::VersionDisplayAlignment::BottomRight;

  bool isDebugConfig() const { return _isDebugConfig; }
  void setDebugConfig(bool value) { _isDebugConfig = value; }
  std::optional<std::string> GetUpdatePackageSuffix() const { return GetUpdatePackageSuffix(UPDATER_PACKAGE_SUFFIX); }
  // None for a missing, blank or "undefined" suffix (any case); otherwise the trimmed suffix.
  static std::optional<std::string> GetUpdatePackageSuffix(const std::string& suffix);

  void SoundManagerCreated(std::shared_ptr<VyrUtils::Sound::SoundManager> manager);
  void InitWebGLEvent() {}

 private:
  bool _isDebugConfig = false;
};

}  // namespace shell
