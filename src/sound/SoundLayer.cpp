#include "src/sound/SoundLayer.h"

#include <algorithm>

#include "platform/audio/AudioMixer.h"
#include "src/sound/SoundClip.h"
#include "src/sound/SoundManager.h"

namespace VyrUtils::Sound {

SoundLayer::SoundLayer(std::string name, const std::vector<std::shared_ptr<SoundClip>>& soundsList)
    : _name(std::move(name)), sounds(soundsList.begin(), soundsList.end()) {}

void SoundLayer::Volume(float value) {
  _volume = platform::clampVolume(value);
  VolumeChangedEvent.raise(_volume);
}

bool SoundLayer::isActive() const {
  for (const auto& layer : SoundManager::getInstance()->getLayers())
    if (layer.get() == this) return true;
  return false;
}

void SoundLayer::addSound(const std::shared_ptr<SoundClip>& sound) {
  std::erase_if(sounds, [](const std::weak_ptr<SoundClip>& s) { return s.expired(); });
  sounds.push_back(sound);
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
