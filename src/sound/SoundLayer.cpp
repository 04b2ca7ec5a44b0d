/*
 * Groups clips under one volume and passes volume changes on to the sounds that listen. Clips are
 * listed by weak pointers, so lookups lock each entry and pass over those that have died.
 * AudibleSound adds and removes its own listener entries, while SoundClip edits the clip list
 * directly when its layer changes.
 */
#include "src/sound/SoundLayer.h"

#include <algorithm>

#include "platform/audio/AudioMixer.h"
#include "src/sound/AudibleSound.h"
#include "src/sound/SoundClip.h"
#include "src/sound/SoundManager.h"

namespace VyrUtils::Sound {

SoundLayer::SoundLayer(std::string name, const std::vector<std::shared_ptr<SoundClip>>& soundsList)
    : _name(std::move(name)), sounds(soundsList.begin(), soundsList.end()) {}

void SoundLayer::Volume(float value) {
  _volume = platform::clampVolume(value);
  VolumeChangedEvent.raise(_volume);
  // A copy, as a sound without a source stops listening from inside its handler.
  const auto snapshot = listeners;
  for (const auto& listener : snapshot)
    if (auto sound = listener.sound.lock()) sound->HandleVolumeChangedEvent(_volume);
}

void SoundLayer::addListener(const std::shared_ptr<AudibleSound>& sound) { listeners.push_back({sound.get(), sound}); }

// Compares raw pointers because an AudibleSound also calls this from its destructor, when its weak
// pointer can no longer be locked.
bool SoundLayer::removeListener(const AudibleSound* sound) {
  for (auto it = listeners.rbegin(); it != listeners.rend(); ++it)
    if (it->key == sound) {
      // A reverse iterator's base is one past its element: for the last of 3 entries base() is
      // index 3, and std::next(it).base() is index 2, the entry to erase.
      listeners.erase(std::next(it).base());
      return true;
    }
  return false;
}

bool SoundLayer::isActive() const {
  auto manager = SoundManager::getInstance();
  return std::any_of(manager->layers.begin(), manager->layers.end(),
                     [this](const std::shared_ptr<SoundLayer>& layer) { return layer.get() == this; });
}

void SoundLayer::addSound(const std::shared_ptr<SoundClip>& sound) {
  std::erase_if(sounds, [](const std::weak_ptr<SoundClip>& s) { return s.expired(); });
  sounds.push_back(sound);
  // Setting the parent also takes the clip off the list of its former layer.
  sound->ParentLayer(shared_from_this());
}

std::vector<std::shared_ptr<SoundClip>> SoundLayer::getSoundList() const {
  std::vector<std::shared_ptr<SoundClip>> out;
  out.reserve(sounds.size());
  for (const auto& s : sounds)
    if (auto clip = s.lock()) out.push_back(std::move(clip));
  return out;
}

std::shared_ptr<SoundClip> SoundLayer::getSoundByName(std::string_view name) const {
  for (const auto& s : sounds)
    if (auto clip = s.lock(); clip && clip->Clip() && clip->Clip()->name() == name) return clip;
  return nullptr;
}

bool SoundLayer::hasSound(const SoundClip* sound) const {
  return std::any_of(sounds.begin(), sounds.end(), [&](const std::weak_ptr<SoundClip>& s) {
    auto clip = s.lock();
    return clip && clip.get() == sound;
  });
}

bool SoundLayer::hasSound(std::string_view name) const { return getSoundByName(name) != nullptr; }

void SoundLayer::removeSound(const SoundClip* sound) {
  auto it = std::find_if(sounds.begin(), sounds.end(), [&](const std::weak_ptr<SoundClip>& s) {
    auto clip = s.lock();
    return clip && clip.get() == sound;
  });
  if (it != sounds.end()) sounds.erase(it);
}

}  // namespace VyrUtils::Sound
