#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/app/Resolution.h"
#include "platform/core/Event.h"
#include "src/data/SettingsType.h"

namespace data {

// The settings as the rest of the app sees them.
class ISettings {
 public:
  using CustomValue = std::variant<std::string, int32_t, bool, float>;

  virtual ~ISettings() = default;

  platform::Event<SettingsType> SettingsChanged;

  virtual float backgroundVolume() = 0;
  virtual void backgroundVolume(float value) = 0;
  virtual float sfxVolume() = 0;
  virtual void sfxVolume(float value) = 0;
  virtual float voiceVolume() = 0;
  virtual void voiceVolume(float value) = 0;
  virtual bool playedIntro() = 0;
  virtual void playedIntro(bool value) = 0;
  virtual bool GGSAutoLogin() = 0;
  virtual void GGSAutoLogin(bool value) = 0;
  virtual bool isFullScreen() = 0;
  virtual void isFullScreen(bool value) = 0;
  virtual bool AcceptedPrivacyPolicy() = 0;
  virtual void AcceptedPrivacyPolicy(bool value) = 0;
  virtual platform::app::Resolution resolution() = 0;
  virtual void resolution(platform::app::Resolution value) = 0;
  virtual int QualityLevel() = 0;
  virtual void QualityLevel(int value) = 0;
  virtual std::string QualityLevelName() = 0;
  virtual bool OfflineVideoStorage() = 0;
  virtual void OfflineVideoStorage(bool value) = 0;
  virtual int MobileVideoPlaybackMode() = 0;
  virtual void MobileVideoPlaybackMode(int value) = 0;
  virtual float MovieVolume() = 0;
  virtual void MovieVolume(float value) = 0;
  virtual platform::app::Resolution getActualCurrentResolution() = 0;

  // Custom flags hold text, 32-bit int, bool or float; any other T is refused at run time.
  template <class T>
  void SetCustom(const std::string& name, T value) {
    if constexpr (isCustomType<T>)
      setCustomValue(name, CustomValue(std::in_place_type<T>, std::move(value)));
    else
      setCustomValue(name, std::nullopt);
  }
  template <class T>
  bool GetCustom(const std::string& name, T& result) {
    if constexpr (isCustomType<T>) {
      CustomValue value{std::in_place_type<T>};
      bool found = getCustomValue(name, &value);
      result = std::get<T>(value);
      return found;
    } else {
      getCustomValue(name, nullptr);
      return false;
    }
  }

  template <class T>
  static constexpr bool isCustomType = std::is_same_v<T, std::string> || std::is_same_v<T, int32_t> ||
                                       std::is_same_v<T, bool> || std::is_same_v<T, float>;

 protected:
  // `value` none: a type that custom flags cannot hold.
  virtual void setCustomValue(const std::string& name, std::optional<CustomValue> value) = 0;
  // `value` none: likewise; otherwise it holds the wanted type and receives the result.
  virtual bool getCustomValue(const std::string& name, CustomValue* value) = 0;
};

// Holds the one settings object of the run.
class SettingsFactory {
 public:
  static void SetSettingsReference(ISettings* settings);
  static ISettings* Settings();
};

}  // namespace data
