#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/sound/SoundManagerEventProccessor.h"

namespace VyrUtils::Sound {

class AudibleSound;
class SoundClip;

// Plays clips one after another on one host. Held by std::shared_ptr (SoundManager::createPlaylist).
class SoundPlaylist : public std::enable_shared_from_this<SoundPlaylist> {
 public:
  using PlaylistDelegate = platform::Event<std::shared_ptr<SoundPlaylist>>::Handler;

  platform::Event<std::shared_ptr<SoundPlaylist>> PlaylistComplete;
  // The playlist moved on to another clip.
  platform::Event<std::shared_ptr<SoundPlaylist>> PlaylistJump;

  // Nothing plays yet; the target gets a processor when it has none.
  SoundPlaylist(std::vector<std::shared_ptr<SoundClip>> sounds, platform::SceneObject& target);
  ~SoundPlaylist();
  SoundPlaylist(const SoundPlaylist&) = delete;
  SoundPlaylist& operator=(const SoundPlaylist&) = delete;

  // From the first clip.
  void Play();
  // Plays the current clip. A clip the manager refuses is logged and stops the playlist.
  void PlayNext();
  void currentSoundDone(const std::shared_ptr<AudibleSound>& sound);
  // std::out_of_range for an index outside the clips.
  void stopAndGoto(int32_t soundIndexInPlaylist);
  void StopCurrent();
  void Stop();
  void PausePlaylist(bool pauseCurrent);
  void UnPausePlayList(bool unPauseCurrentSound);

  bool isPlaying() const { return _isPlaying; }
  int32_t currentSoundIndex() const { return _currentSoundIndex; }
  // Seconds.
  double totalLength() const;

 private:
  void unsubscribeFromCurrent();

  bool _isPlaying = false;
  platform::Ref<SoundManagerEventProccessor> proccessor;
  std::shared_ptr<AudibleSound> _currentSound;
  int32_t _currentSoundIndex = 0;
  std::vector<std::shared_ptr<SoundClip>> sounds;
  platform::SubscriptionId currentSubscription = 0;
};

}  // namespace VyrUtils::Sound
