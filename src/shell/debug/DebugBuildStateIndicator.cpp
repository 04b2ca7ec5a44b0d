#include "src/shell/debug/DebugBuildStateIndicator.h"

#include "platform/core/Console.h"
#include "platform/core/Statics.h"
#include "src/data/ISettings.h"
#include "src/data/SaveDataManager.h"
#include "src/shell/config/ProductConfig.h"
#include "src/shell/config/SavedVolumes.h"
#include "src/shell/debug/DebugBuildGameEndState.h"
#include "src/sound/SoundManager.h"

namespace VyrUtils::Interface::DebugUtils {

bool DebugBuildStateIndicator::firstConstruct = true;

namespace {
platform::StaticReset resetFirstConstruct{[] { DebugBuildStateIndicator::firstConstruct = true; }};

// A scene reached through the start-up finds the settings installed already; installing them
// again would be refused, so only a scene started on its own installs them.
void installSettings() {
  if (!data::SettingsFactory::Settings()) {
    if (!shell::ProductConfig::getInstance()) {
      platform::Console::warning("No product configuration: the debug scene runs without settings");
      return;
    }
    data::SettingsFactory::SetSettingsReference(&data::SaveDataManager::getInstance());
  }
  shell::ApplySavedVolumes(*VyrUtils::Sound::SoundManager::getInstance(), *data::SettingsFactory::Settings());
}
}  // namespace

void DebugBuildStateIndicator::start() {
  if (firstConstruct) {
    firstConstruct = false;
    installSettings();
  }
  const int32_t state = DebugBuildGameEndState::lastState;
  if (state == -1 || !sRenderer) return;
  sRenderer->setColor(state == 1 ? platform::Color{0, 1, 0, 1} : platform::Color{1, 0, 0, 1});
}

}  // namespace VyrUtils::Interface::DebugUtils
