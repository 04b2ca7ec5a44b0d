#pragma once

#include <memory>

#include "src/data/ISettings.h"
#include "src/data/SaveFile.h"

namespace data {

// The settings object: one save file keyed by SettingsType names, with first-run values, the
// update of older files, typed properties and custom flags. Every setter flushes at once.
class SaveDataManager : public ISettings {
 public:
  static constexpr int SETTINGS_FILE_VERSION = 10;

  static SaveDataManager& getInstance();
  // Forgets the instance (and the factory's reference), so the next getInstance reads the file
  // again, as a restart would.
  static void resetInstance();

  float backgroundVolume() override;
  void backgroundVolume(float value) override;
  float sfxVolume() override;
  void sfxVolume(float value) override;
  float voiceVolume() override;
  void voiceVolume(float value) override;
  float MovieVolume() override;
  void MovieVolume(float value) override;
  bool playedIntro() override;
  void playedIntro(bool value) override;
  bool GGSAutoLogin() override;
  void GGSAutoLogin(bool value) override;
  bool GGSAskState();
  void GGSAskState(bool value);
  bool isFullScreen() override { return _isFullScreen; }
  void isFullScreen(bool value) override { _isFullScreen = value; }
  bool AcceptedPrivacyPolicy() override;
  void AcceptedPrivacyPolicy(bool value) override;
  platform::app::Resolution resolution() override;
  void resolution(platform::app::Resolution value) override;
  int QualityLevel() override;
  void QualityLevel(int value) override;
  std::string QualityLevelName() override;
  bool OfflineVideoStorage() override;
  void OfflineVideoStorage(bool value) override;
  int MobileVideoPlaybackMode() override;
  void MobileVideoPlaybackMode(int value) override;
  platform::app::Resolution getActualCurrentResolution() override;

  void applySettingsChange(SettingsType type);
  void resetSettingsChangedEvent() { SettingsChanged.clear(); }
  template <class T>
  static bool CheckType() {
    return isCustomType<T>;
  }

  SaveFile& saveFile() { return *saveFile_; }

 protected:
  void setCustomValue(const std::string& name, std::optional<CustomValue> value) override;
  bool getCustomValue(const std::string& name, CustomValue* value) override;

 private:
  SaveDataManager();
  void writeFirstRunValues();
  void updateSaveFile();
  JSONNode key(SettingsType type);
  void setVolume(SettingsType type, float value, const char* layer);
  void setBool(SettingsType type, bool value);

  std::unique_ptr<SaveFile> saveFile_;
  bool _isFullScreen = true;
};

}  // namespace data
