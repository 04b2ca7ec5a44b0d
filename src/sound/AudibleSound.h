#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "src/sound/SoundManagerEventProccessor.h"

namespace VyrUtils::Sound {

class SoundClip;
class SoundLayer;

// One playing instance of a clip, with its own audio source on its host object. Its end is
// decided by time: a wait on the host's processor for what is left of the clip.
class AudibleSound : public std::enable_shared_from_this<AudibleSound> {
  struct Key {};

 public:
  using AudibleSoundDelegate = platform::Event<std::shared_ptr<AudibleSound>>::Handler;

  // Raised when a sound that does not loop has played to its end; never by Stop.
  platform::Event<std::shared_ptr<AudibleSound>> SoundComplete;

  // Made and played at once. A failed construction is logged and leaves a sound that never plays.
  static std::shared_ptr<AudibleSound> Create(std::shared_ptr<SoundClip> sound,
                                              platform::Ref<platform::SceneObject> target);
  AudibleSound(Key, std::shared_ptr<SoundClip> sound, platform::Ref<platform::SceneObject> target);
  ~AudibleSound();
  AudibleSound(const AudibleSound&) = delete;
  AudibleSound& operator=(const AudibleSound&) = delete;

  // Starts, resumes or restarts the completion wait for what is left.
  void Play();
  void Pause(bool removeFromPlaying);
  void Stop();
  // Destroys the source; the next Play makes a new one.
  void CleanUp();

  bool loop() const;
  void loop(bool value);
  bool UpdateVolumeFromLayer() const { return _updateVolumeFromLayer; }
  void UpdateVolumeFromLayer(bool value);
  bool isPlaying() const;
  double Length() const;
  // The source's own volume; std::runtime_error before the first play.
  float ActualVolume() const;
  void ActualVolume(float value);
  // Seconds into the clip, clamped to [0, Length] when set; std::runtime_error before the first play.
  double Position() const;
  void Position(double value);
  const std::shared_ptr<SoundClip>& Sound() const { return _sound; }
  const std::string& Name() const;

  void HandleVolumeChangedEvent(float newVolume);

 private:
  friend class SoundManager;

  bool isPaused() const { return source && source->state() == platform::AudioSource::State::PAUSED; }
  platform::AudioSource& requireSource() const;
  void beginCompletionWait();
  void cancelCompletionWait();
  void subscribeToLayer();
  void unsubscribeFromLayer();
  static platform::Routine dispatchCompleteEvent(std::shared_ptr<AudibleSound> self);

  std::shared_ptr<SoundClip> _sound;
  bool _updateVolumeFromLayer = true;
  platform::RoutineHandle dispatcher;
  platform::Ref<platform::AudioSource> source;
  platform::Ref<platform::SceneObject> targetSceneObject;
  platform::Ref<SoundManagerEventProccessor> proccessor;
  // The layer of each subscription to a layer's volume, newest last.
  std::vector<std::weak_ptr<SoundLayer>> subscribedLayers;
};

}  // namespace VyrUtils::Sound
