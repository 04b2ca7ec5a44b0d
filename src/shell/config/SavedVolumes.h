#pragma once

#include "src/data/ISettings.h"
#include "src/sound/SoundManager.h"

namespace shell {

// Sets the background, effects and voice layers to the volumes kept in `settings`.
void ApplySavedVolumes(VyrUtils::Sound::SoundManager& manager, data::ISettings& settings);

}  // namespace shell
