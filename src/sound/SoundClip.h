#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace VyrUtils::Sound {

class AudibleSound;
class SoundLayer;

// One audio clip bound to a layer, at a volume relative to it. Held by std::shared_ptr.
class SoundClip : public std::enable_shared_from_this<SoundClip> {
 public:
  explicit SoundClip(std::shared_ptr<platform::AudioClip> clip);

  const std::shared_ptr<SoundLayer>& ParentLayer() const { return _parentLayer; }
  void ParentLayer(const std::shared_ptr<SoundLayer>& value);
  // Moves this clip from the old layer's list onto the new one's.
  void enforceLayer(const std::shared_ptr<SoundLayer>& newLayer, const std::shared_ptr<SoundLayer>& oldLayer);

  float RelativeVolume() const { return _relativeVolume; }
  // Clamped to [0, 1]; sounds already playing keep their volume until the layer's next change.
  void RelativeVolume(float value);

  const std::shared_ptr<platform::AudioClip>& Clip() const { return _clip; }
  // Empty, and 0 s, without an audio clip.
  const std::string& Name() const;
  double Length() const { return _clip ? _clip->length() : 0.0; }

  // On the manager's host object, without reuse; none when the clip is on no managed layer.
  std::shared_ptr<AudibleSound> Play();

 private:
  std::shared_ptr<SoundLayer> _parentLayer;
  std::shared_ptr<platform::AudioClip> _clip;
  float _relativeVolume = 1;
};

}  // namespace VyrUtils::Sound
