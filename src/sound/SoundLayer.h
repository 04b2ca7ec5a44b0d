#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"

namespace VyrUtils::Sound {

class AudibleSound;
class SoundClip;

// A named volume group. Held by std::shared_ptr: clips point back at their layer.
class SoundLayer : public std::enable_shared_from_this<SoundLayer> {
 public:
  using VolumeDelegate = platform::Event<float>::Handler;

  // Raised by every Volume set, with the stored value; the layer's audible sounds follow after.
  platform::Event<float> VolumeChangedEvent;

  explicit SoundLayer(std::string name, const std::vector<std::shared_ptr<SoundClip>>& soundsList = {});

  const std::string& Name() const { return _name; }
  float Volume() const { return _volume; }
  // Clamped to [0, 1].
  void Volume(float value);
  // Whether the current manager manages this very layer; builds a manager when there is none.
  bool isActive() const;

  void addSound(const std::shared_ptr<SoundClip>& sound);
  std::vector<std::shared_ptr<SoundClip>> getSoundList() const;
  std::shared_ptr<SoundClip> getSoundByName(std::string_view name) const;
  bool hasSound(const SoundClip* sound) const;
  bool hasSound(const std::shared_ptr<SoundClip>& sound) const { return hasSound(sound.get()); }
  bool hasSound(std::string_view name) const;

 private:
  friend class AudibleSound;
  friend class SoundClip;
  void removeSound(const SoundClip* sound);
  // Duplicates allowed; removal takes the newest entry of that sound.
  void addListener(const std::shared_ptr<AudibleSound>& sound);
  bool removeListener(const AudibleSound* sound);

  struct Listener {
    const AudibleSound* key;
    std::weak_ptr<AudibleSound> sound;
  };

  std::string _name;
  float _volume = 1;
  // Weak, as clips hold their layer: a clip that nobody holds any more leaves the list.
  std::vector<std::weak_ptr<SoundClip>> sounds;
  // Kept apart from the event, whose copy-on-write list would make each of the hundreds of
  // sounds a layer sees in a scene pay for all the others when it comes and goes.
  std::vector<Listener> listeners;
};

}  // namespace VyrUtils::Sound
