/*
 * Keeps a clip and its layer pointing at each other: the clip holds the layer strongly, the layer
 * lists the clip weakly. Setting the layer updates both sides through enforceLayer, and Play hands
 * the clip to the manager.
 */
#include "src/sound/SoundClip.h"

#include "platform/audio/AudioMixer.h"
#include "src/common/logging/VYRLogger.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"

namespace VyrUtils::Sound {

using Common::Logging::VYRLogger;

SoundClip::SoundClip(std::shared_ptr<platform::AudioClip> clip) : _clip(std::move(clip)) {}

void SoundClip::ParentLayer(const std::shared_ptr<SoundLayer>& value) {
  if (value == _parentLayer) return;
  enforceLayer(value, _parentLayer);
  _parentLayer = value;
}

void SoundClip::enforceLayer(const std::shared_ptr<SoundLayer>& newLayer, const std::shared_ptr<SoundLayer>& oldLayer) {
  if (oldLayer) oldLayer->removeSound(this);
  // SoundLayer::addSound lists the clip before it sets the parent, so this test prevents a second
  // entry.
  if (newLayer && !newLayer->hasSound(this)) newLayer->sounds.push_back(weak_from_this());
}

void SoundClip::RelativeVolume(float value) { _relativeVolume = platform::clampVolume(value); }

const std::string& SoundClip::Name() const {
  static const std::string none;
  return _clip ? _clip->name() : none;
}

std::shared_ptr<AudibleSound> SoundClip::Play() {
  if (!_parentLayer) {
    // Quietly giving nothing hid clips that were added to a misspelt layer.
    VYRLogger::LogWarning("Cannot play " + Name() + " because it's not on a layer!");
    return nullptr;
  }
  // Puts the clip back on its layer's list if it is missing there; with a null old layer nothing
  // is removed.
  enforceLayer(_parentLayer, nullptr);
  auto manager = SoundManager::getInstance();
  return manager->Play(shared_from_this(), manager->DefaultSceneObject(), false);
}

}  // namespace VyrUtils::Sound
