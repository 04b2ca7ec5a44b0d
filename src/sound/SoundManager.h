#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "src/sound/AudibleSound.h"
#include "src/sound/SoundClip.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManagerEventProccessor.h"
#include "src/sound/SoundPlaylist.h"

namespace VyrUtils::Sound {

// Every sound of the app goes through here: named layers, clips bound to them, and the audible
// sounds that play them. One manager per scene; the first use after a reset builds a new one.
class SoundManager : public std::enable_shared_from_this<SoundManager> {
 public:
  using SoundManagerCreated = platform::Event<std::shared_ptr<SoundManager>>::Handler;
  using SoundClipList = std::vector<std::shared_ptr<SoundClip>>;
  using AudibleSoundList = std::vector<std::shared_ptr<AudibleSound>>;
  using AudioClipList = std::vector<std::shared_ptr<platform::AudioClip>>;

  // Raised by the getInstance call that built the manager, once its host object exists.
  static platform::Event<std::shared_ptr<SoundManager>> OnSoundManagerCreated;

  static constexpr std::string_view BACKGROUND = "BACKGROUND";
  static constexpr std::string_view VOICE = "VOICE";
  static constexpr std::string_view SFX = "SFX";

  // Output group of every audio source made from now on; kept across resets.
  static std::shared_ptr<platform::AudioMixerGroup> mixer;

  std::shared_ptr<SoundLayer> defaultLayer;
  // At this many kept sounds, a play first reclaims the sources of those that are not playing.
  int32_t MaxAudioSourceThershold = 200;

  static std::shared_ptr<SoundManager> getInstance();
  // Forgets the manager; what it made stays as it is.
  static void reset();

  // "DEFAULT_SOUND_PLAYER"; none once destroyed.
  platform::SceneObject* DefaultSceneObject() const { return defaultSceneObject.get(); }

  std::shared_ptr<SoundLayer> addLayer(std::string name);
  // std::invalid_argument when a managed layer already has the name.
  std::shared_ptr<SoundLayer> addLayer(std::shared_ptr<SoundLayer> layer);
  std::vector<std::shared_ptr<SoundLayer>> getLayers() const { return layers; }
  // Case matters.
  std::shared_ptr<SoundLayer> getLayerByName(std::string_view name) const;

  std::shared_ptr<SoundClip> addSound(std::shared_ptr<platform::AudioClip> clip);
  // An unknown layer is logged and gives a clip on no layer, which never plays.
  std::shared_ptr<SoundClip> addSound(std::shared_ptr<platform::AudioClip> clip, std::string_view layer);
  std::shared_ptr<SoundClip> addSound(std::shared_ptr<platform::AudioClip> clip,
                                      const std::shared_ptr<SoundLayer>& layer);
  SoundClipList addSounds(const AudioClipList& clips);
  SoundClipList addSounds(const AudioClipList& clips, std::string_view layer);
  SoundClipList addSounds(const AudioClipList& clips, const std::shared_ptr<SoundLayer>& layer);

  // On the host object, without reuse.
  std::shared_ptr<AudibleSound> Play(const std::shared_ptr<SoundClip>& sound);
  // None, with a warning, for bad arguments and for clips on no managed layer.
  std::shared_ptr<AudibleSound> Play(const std::shared_ptr<SoundClip>& sound,
                                     platform::Ref<platform::SceneObject> playOn, bool tryToReUse);
  // Routines for the caller to run: the play after a wait of scaled time.
  platform::Routine PlayWithDelay(std::shared_ptr<SoundClip> sound, platform::Ref<platform::SceneObject> playOn,
                                  float delayInSeconds);
  // On the host object as it is when the wait ends.
  platform::Routine PlayWithDelay(std::shared_ptr<SoundClip> sound, float delayInSeconds);

  bool IsPlaying(const std::shared_ptr<SoundClip>& soundClip) const;
  // No completion follows.
  void StopAll();
  // Destroys the sources of kept sounds that neither play nor wait paused, and forgets them.
  void CleanUp();

  AudibleSoundList getAudibleSounds() const { return currentlyPlayingSounds; }
  AudibleSoundList getAudibleSoundByName(std::string_view name) const;
  AudibleSoundList getAudibleSoundsByLayer(const SoundLayer& layer) const;
  AudibleSoundList getAudibleSoundsByLayer(std::string_view layerName) const;

  static void setMixer(std::shared_ptr<platform::AudioMixerGroup> value) { mixer = std::move(value); }
  static SoundManagerEventProccessor& getProcessor(platform::SceneObject& target);

  std::shared_ptr<SoundPlaylist> createPlaylist(SoundClipList sounds, platform::SceneObject& playOn);
  std::shared_ptr<SoundPlaylist> createPlaylist(SoundClipList sounds);

 private:
  friend class AudibleSound;
  friend class SoundLayer;

  SoundManager();
  void addPlaying(const std::shared_ptr<AudibleSound>& sound);
  void removePlaying(const AudibleSound* sound);
  static platform::Routine playAfter(std::shared_ptr<SoundManager> manager, std::shared_ptr<SoundClip> sound,
                                     platform::Ref<platform::SceneObject> playOn, bool onHost, double delay);

  std::vector<std::shared_ptr<SoundLayer>> layers;
  AudibleSoundList currentlyPlayingSounds;
  // Every sound Play made, oldest first, until the clean-up reclaims it.
  AudibleSoundList persistentAudibleList;
  platform::Ref<platform::SceneObject> defaultSceneObject;
  static std::shared_ptr<SoundManager> instance;
};

}  // namespace VyrUtils::Sound
