/*
 * Holds the product's settings and passes them to the parts that need them at start-up. awake logs
 * the version, keeps the object across scene loads, warns about values left unset, registers the
 * chapters and hooks into the creation of sound managers. From then on SoundManagerCreated gives
 * each announced manager the saved volumes, which matters because the menu replaces its manager.
 */
#include "src/shell/config/ProductConfig.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Engine.h"
#include "platform/core/Statics.h"
#include "src/chapters/ActionList.h"
#include "src/common/logging/VYRLogger.h"
#include "src/data/ISettings.h"
#include "src/shell/config/SavedVolumes.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"

namespace shell {

using VyrUtils::Common::Logging::VYRLogger;

platform::Ref<ProductConfig> ProductConfig::instance;

namespace {
platform::StaticReset resetInstance{[] { ProductConfig::instance = nullptr; }};
}

// Set already at construction, so getInstance works before awake has run.
ProductConfig::ProductConfig() { instance = this; }

void ProductConfig::awake() {
  VYRLogger::Log("VERSION:" + VERSION_STRING);
  platform::dontDestroyOnLoad(sceneObject());
  // Set again because another component may have been constructed in between; the last one to be
  // constructed or awakened wins.
  instance = this;

  std::vector<std::string> undefined;
  const std::pair<const char*, const std::string*> texts[] = {{"PRODUCT_NAME", &PRODUCT_NAME},
                                                              {"PACKAGE_NAME", &PACKAGE_NAME},
                                                              {"PRODUCT_ID", &PRODUCT_ID},
                                                              {"VERSION_STRING", &VERSION_STRING},
                                                              {"SAVEFILE_FOLDER_NAME", &SAVEFILE_FOLDER_NAME},
                                                              {"SETTINGS_FILE_NAME", &SETTINGS_FILE_NAME},
                                                              {"STREAMING_URL_BASE", &STREAMING_URL_BASE},
                                                              {"DOWNLOAD_URL_BASE", &DOWNLOAD_URL_BASE},
                                                              {"CRASH_REPORTING_UUID", &CRASH_REPORTING_UUID},
                                                              {"UPDATER_PACKAGE_SUFFIX", &UPDATER_PACKAGE_SUFFIX}};
  for (auto& [name, value] : texts)
    if (*value == "UNDEFINED") undefined.emplace_back(name);
  if (chapters.empty()) undefined.emplace_back("chapters");
  // An object named CONFIG_DEBUG may leave values unset without a warning. For others this is only
  // a warning, and start-up goes on.
  if (!undefined.empty() && sceneObject().name() != "CONFIG_DEBUG") {
    std::string joined;
    // The comma goes before every name but the first, as in "PRODUCT_ID,chapters".
    for (size_t i = 0; i < undefined.size(); ++i) joined += (i ? "," : "") + undefined[i];
    VYRLogger::LogWarning("The following are/is UNDEFINED: " + joined);
  }
  for (auto& chapter : chapters) chapters::ActionList::AddCapitol(chapter.elements);
  // Subscribed before the mixer is set, so a manager created from here on is not missed.
  VyrUtils::Sound::SoundManager::OnSoundManagerCreated.subscribe(this, &ProductConfig::SoundManagerCreated);
  VyrUtils::Sound::SoundManager::setMixer(defaultAudioMixer);
}

std::optional<std::string> ProductConfig::GetUpdatePackageSuffix(const std::string& suffix) {
  auto begin = std::find_if_not(suffix.begin(), suffix.end(), [](unsigned char c) { return std::isspace(c); });
  // The reverse search finds the last character that is not a space, and base() turns it into the
  // position just after, as the string constructor needs.
  auto end = std::find_if_not(suffix.rbegin(), suffix.rend(), [](unsigned char c) { return std::isspace(c); }).base();
  // In a blank or empty suffix the two searches meet or cross, so there is nothing to keep.
  if (begin >= end) return std::nullopt;
  std::string trimmed(begin, end);
  // Only this copy is lowered for the comparison: " Beta " comes back as "Beta", while " Undefined
  // " gives none.
  std::string lower = trimmed;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "undefined") return std::nullopt;
  return trimmed;
}

void ProductConfig::SoundManagerCreated(std::shared_ptr<VyrUtils::Sound::SoundManager> manager) {
  VYRLogger::Log(std::string("Sound Manager recreated aplying volume!"));
  auto* settings = data::SettingsFactory::Settings();
  // Without installed settings the manager keeps the volumes it has.
  if (!settings || !manager) return;
  ApplySavedVolumes(*manager, *settings);
}

}  // namespace shell
