#include "src/data/SaveDataManager.h"

#include <cmath>
#include <stdexcept>

#include "platform/app/Application.h"
#include "platform/app/QualitySettings.h"
#include "platform/app/Screen.h"
#include "platform/core/Console.h"
#include "platform/core/Statics.h"
#include "platform/text/ParseInt.h"
#include "src/common/text/StringUtils.h"
#include "src/shell/config/ProductConfig.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"

namespace data {

using platform::Console;

namespace {

std::unique_ptr<SaveDataManager>& instance() {
  static std::unique_ptr<SaveDataManager> i;
  return i;
}
ISettings*& currentSettings() {
  static ISettings* s = nullptr;
  return s;
}
platform::StaticReset resetSettings{[] { SaveDataManager::resetInstance(); }};

const char* const VOLUME_RANGE = "Invalid value, must be between 0f and 1f!";
const char* const CUSTOM_TYPE = "Invalid type for custom flag, it can be string, int, bool or float!";

}  // namespace

void SettingsFactory::SetSettingsReference(ISettings* settings) {
  if (currentSettings()) throw std::runtime_error("Settings reference already set!");
  currentSettings() = settings;
}

ISettings* SettingsFactory::Settings() { return currentSettings(); }

void SaveDataManager::resetInstance() {
  currentSettings() = nullptr;
  instance().reset();
}

SaveDataManager& SaveDataManager::getInstance() {
  if (!instance()) instance().reset(new SaveDataManager());
  return *instance();
}

SaveDataManager::SaveDataManager() {
  auto* config = shell::ProductConfig::instance.get();
  if (!config) throw std::runtime_error("The settings need the ProductConfig of the first scene");
  saveFile_ = std::make_unique<SaveFile>(config->SAVEFILE_FOLDER_NAME, config->SETTINGS_FILE_NAME,
                                         platform::app::Application::current().isMobilePlatform(), false);
  if (saveFile_->IsNewSaveFile()) writeFirstRunValues();
  if (key(SettingsType::VERSION).asInt() <= 9) updateSaveFile();
}

JSONNode SaveDataManager::key(SettingsType type) { return (*saveFile_)[settingsTypeName(type)]; }

void SaveDataManager::writeFirstRunValues() {
  key(SettingsType::RESOLUTION).setValue(common::StringUtils::resolutionToString(getActualCurrentResolution()));
  key(SettingsType::BACKGROUND_VOLUME).setFloat(0.126f);
  key(SettingsType::SFX_VOLUME).setFloat(0.7f);
  key(SettingsType::VOICE_VOLUME).setFloat(1.0f);
  key(SettingsType::MOVIE_VOLUME).setFloat(1.0f);
  key(SettingsType::QUALITY).setInt(platform::app::QualitySettings::current().level());
  key(SettingsType::PLAYED_INTRO).setBool(false);
  key(SettingsType::GGS_ASK_STATE).setBool(true);
  key(SettingsType::GGS_AUTO_LOGIN).setBool(true);
  key(SettingsType::VERSION).setInt(SETTINGS_FILE_VERSION);
  key(SettingsType::PROMPT_FOR_UPDATE).setBool(true);
  key(SettingsType::ACCEPTED_PRIVACY_POLICY).setBool(false);
  key(SettingsType::OFFLINE_VIDEO).setBool(false);
  key(SettingsType::MOBILE_VIDEO_PLAYBACK_MODE).setInt(0);
  saveFile_->Flush();
}

void SaveDataManager::updateSaveFile() {
  const int stored = key(SettingsType::VERSION).asInt();
  if (stored <= 1) key(SettingsType::OFFLINE_VIDEO).setBool(false);
  if (stored <= 2) key(SettingsType::GGS_ASK_STATE).setBool(true);
  if (stored <= 3) key(SettingsType::GGS_AUTO_LOGIN).setBool(true);
  if (stored <= 5) key(SettingsType::PROMPT_FOR_UPDATE).setBool(true);
  if (stored <= 7) key(SettingsType::ACCEPTED_PRIVACY_POLICY).setBool(false);
  if (stored <= 8) key(SettingsType::MOBILE_VIDEO_PLAYBACK_MODE).setInt(0);
  key(SettingsType::VERSION).setInt(SETTINGS_FILE_VERSION);
  saveFile_->Flush();
  Console::log("Performed SaveFileUpdate");
}

void SaveDataManager::applySettingsChange(SettingsType type) {
  saveFile_->Flush();
  if (SettingsChanged.hasSubscribers()) SettingsChanged.raise(type);
}

void SaveDataManager::setVolume(SettingsType type, float value, const char* layer) {
  // NaN fails every comparison, so the range check alone would let it through.
  if (!std::isfinite(value) || value < 0 || value > 1) throw std::invalid_argument(VOLUME_RANGE);
  key(type).setFloat(value);
  applySettingsChange(type);
  if (!layer) return;
  if (auto soundLayer = VyrUtils::Sound::SoundManager::getInstance()->getLayerByName(layer)) soundLayer->Volume(value);
}

void SaveDataManager::setBool(SettingsType type, bool value) {
  key(type).setBool(value);
  applySettingsChange(type);
}

float SaveDataManager::backgroundVolume() { return key(SettingsType::BACKGROUND_VOLUME).asFloat(); }
void SaveDataManager::backgroundVolume(float v) { setVolume(SettingsType::BACKGROUND_VOLUME, v, "BACKGROUND"); }
float SaveDataManager::sfxVolume() { return key(SettingsType::SFX_VOLUME).asFloat(); }
void SaveDataManager::sfxVolume(float v) { setVolume(SettingsType::SFX_VOLUME, v, "SFX"); }
float SaveDataManager::voiceVolume() { return key(SettingsType::VOICE_VOLUME).asFloat(); }
void SaveDataManager::voiceVolume(float v) { setVolume(SettingsType::VOICE_VOLUME, v, "VOICE"); }
float SaveDataManager::MovieVolume() { return key(SettingsType::MOVIE_VOLUME).asFloat(); }
void SaveDataManager::MovieVolume(float v) { setVolume(SettingsType::MOVIE_VOLUME, v, nullptr); }

bool SaveDataManager::playedIntro() { return key(SettingsType::PLAYED_INTRO).asBool(); }
void SaveDataManager::playedIntro(bool v) { setBool(SettingsType::PLAYED_INTRO, v); }
bool SaveDataManager::GGSAutoLogin() { return key(SettingsType::GGS_AUTO_LOGIN).asBool(); }
void SaveDataManager::GGSAutoLogin(bool v) { setBool(SettingsType::GGS_AUTO_LOGIN, v); }
bool SaveDataManager::GGSAskState() { return key(SettingsType::GGS_ASK_STATE).asBool(); }
void SaveDataManager::GGSAskState(bool v) { setBool(SettingsType::GGS_ASK_STATE, v); }
bool SaveDataManager::AcceptedPrivacyPolicy() { return key(SettingsType::ACCEPTED_PRIVACY_POLICY).asBool(); }
void SaveDataManager::AcceptedPrivacyPolicy(bool v) { setBool(SettingsType::ACCEPTED_PRIVACY_POLICY, v); }
bool SaveDataManager::OfflineVideoStorage() { return key(SettingsType::OFFLINE_VIDEO).asBool(); }
void SaveDataManager::OfflineVideoStorage(bool v) { setBool(SettingsType::OFFLINE_VIDEO, v); }

platform::app::Resolution SaveDataManager::resolution() {
  auto stored = key(SettingsType::RESOLUTION).value();
  auto parsed = common::StringUtils::stringToResolution(stored.value_or(""));
  // A stored size that could never be a screen is later applied and divided by.
  if (parsed.width < 1 || parsed.height < 1) {
    Console::warning("Stored resolution " + stored.value_or("") + " is not a screen size, using the current one");
    return getActualCurrentResolution();
  }
  return parsed;
}

void SaveDataManager::resolution(platform::app::Resolution value) {
  key(SettingsType::RESOLUTION).setValue(common::StringUtils::resolutionToString(value));
  applySettingsChange(SettingsType::RESOLUTION);
}

int SaveDataManager::QualityLevel() {
  int stored = key(SettingsType::QUALITY).asInt();
  auto& quality = platform::app::QualitySettings::current();
  if (stored >= 0 && stored < quality.count()) return stored;
  Console::warning("Stored quality level " + std::to_string(stored) + " is not a quality level, using the current one");
  return quality.level();
}

void SaveDataManager::QualityLevel(int value) {
  int count = platform::app::QualitySettings::current().count();
  if (value < 0 || value >= count)
    throw std::invalid_argument("Invalid value, must be between 0 and " + std::to_string(count) + "!");
  key(SettingsType::QUALITY).setInt(value);
  applySettingsChange(SettingsType::QUALITY);
}

std::string SaveDataManager::QualityLevelName() {
  return platform::app::QualitySettings::current().names()[static_cast<size_t>(QualityLevel())];
}

int SaveDataManager::MobileVideoPlaybackMode() {
  int stored = key(SettingsType::MOBILE_VIDEO_PLAYBACK_MODE).asInt();
  if (stored == 0 || stored == 1) return stored;
  Console::warning("Stored video playback mode " + std::to_string(stored) + " is unknown, using 0");
  return 0;
}

void SaveDataManager::MobileVideoPlaybackMode(int value) {
  key(SettingsType::MOBILE_VIDEO_PLAYBACK_MODE).setInt(value);
  applySettingsChange(SettingsType::MOBILE_VIDEO_PLAYBACK_MODE);
}

platform::app::Resolution SaveDataManager::getActualCurrentResolution() {
  auto& screen = platform::app::Screen::current();
  return {screen.width(), screen.height(), 0};
}

void SaveDataManager::setCustomValue(const std::string& name, std::optional<CustomValue> value) {
  if (settingsTypeFromName(name))
    throw std::invalid_argument("Invalid custom flag name, cannot be the same as a flag name defined in SettingsType!");
  if (platform::text::parseInt32(name)) throw std::invalid_argument("Custom flag name cannot be number.");
  if (!value) throw std::invalid_argument(CUSTOM_TYPE);
  JSONNode node = (*saveFile_)[name];
  std::visit(
      [&node](auto&& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>)
          node.setValue(v);
        else if constexpr (std::is_same_v<T, int32_t>)
          node.setInt(v);
        else if constexpr (std::is_same_v<T, bool>)
          node.setBool(v);
        else
          node.setFloat(v);
      },
      *value);
  saveFile_->Flush();
}

bool SaveDataManager::getCustomValue(const std::string& name, CustomValue* value) {
  if (!value) throw std::invalid_argument(CUSTOM_TYPE);
  if (!saveFile_->HasFlag(name)) {
    Console::warning("Custom flag was not defined, returning null/0/false");
    return false;
  }
  JSONNode node = (*saveFile_)[name];
  std::visit(
      [&node](auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>)
          v = node.value().value_or("");
        else if constexpr (std::is_same_v<T, int32_t>)
          v = node.asInt();
        else if constexpr (std::is_same_v<T, bool>)
          v = node.asBool();
        else
          v = node.asFloat();
      },
      *value);
  return true;
}

}  // namespace data
