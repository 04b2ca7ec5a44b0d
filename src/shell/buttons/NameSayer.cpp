/*
 * Plays a voice clip on pointer enter and stops it on exit, with playingSound carrying the sound
 * from one to the other. start must run first, since it fetches the sound manager and sets the
 * voice volume.
 */
#include "src/shell/buttons/NameSayer.h"

#include <exception>

#include "src/data/ISettings.h"
#include "src/data/SaveDataManager.h"

namespace shell {

using VyrUtils::Sound::SoundManager;

void NameSayer::start() {
  sManager = SoundManager::getInstance();
  data::ISettings* settings = data::SettingsFactory::Settings();
  // Falls back to the save data when no settings are installed, so the voice still gets a saved
  // volume.
  if (!settings) settings = &data::SaveDataManager::getInstance();
  if (auto voice = sManager->getLayerByName(SoundManager::VOICE)) voice->Volume(settings->voiceVolume());
}

void NameSayer::mouseEnter(const platform::PointerEventData&) {
  // A missing clip only means this object has no name to say.
  try {
    if (!sManager) return;
    auto voice = sManager->getLayerByName(SoundManager::VOICE);
    // The object's name is the lookup key, so renaming the object changes which clip it finds.
    auto clip = voice ? voice->getSoundByName(sceneObject().name()) : nullptr;
    if (clip) playingSound = sManager->Play(clip);
  } catch (const std::exception&) {
  }
}

void NameSayer::mouseExit(const platform::PointerEventData&) {
  if (!playingSound) return;
  playingSound->Stop();
  // Cleared so that a second exit does nothing.
  playingSound.reset();
}

void NameSayer::HandleMouseEvent(platform::SceneObject*, events::MouseEventType eventType) {
  if (eventType == events::MouseEventType::ENTER)
    mouseEnter({});
  else if (eventType == events::MouseEventType::EXIT && playingSound)
    mouseExit({});
}

}  // namespace shell
