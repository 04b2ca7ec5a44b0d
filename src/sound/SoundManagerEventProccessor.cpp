/*
 * Whichever host loses its processor, the shared manager is forgotten.
 */
#include "src/sound/SoundManagerEventProccessor.h"

#include "src/sound/SoundManager.h"

namespace VyrUtils::Sound {

void SoundManagerEventProccessor::onDestroy() { SoundManager::reset(); }

}  // namespace VyrUtils::Sound
