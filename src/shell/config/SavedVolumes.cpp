/*
 * Copies three saved volumes onto the matching sound layers. The manager must already hold all
 * three, since each lookup is used directly.
 */
#include "src/shell/config/SavedVolumes.h"

#include "src/sound/SoundLayer.h"

namespace shell {

void ApplySavedVolumes(VyrUtils::Sound::SoundManager& manager, data::ISettings& settings) {
  using VyrUtils::Sound::SoundManager;
  manager.getLayerByName(SoundManager::BACKGROUND)->Volume(settings.backgroundVolume());
  manager.getLayerByName(SoundManager::SFX)->Volume(settings.sfxVolume());
  manager.getLayerByName(SoundManager::VOICE)->Volume(settings.voiceVolume());
}

}  // namespace shell
