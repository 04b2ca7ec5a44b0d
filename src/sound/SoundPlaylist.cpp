/*
 * Chains clips by listening for the end of the current one: PlayNext starts the clip at the index
 * and subscribes to its completion, and currentSoundDone advances the index and calls PlayNext
 * again. The _isPlaying flag decides whether a completion counts, so the stopping and pausing
 * methods clear it and a late completion then changes nothing. The sound holds just a weak link
 * back, so a playing clip does not keep the playlist alive.
 */
#include "src/sound/SoundPlaylist.h"

#include <stdexcept>
#include <string>

#include "src/common/components/GetOrAddComponent.h"
#include "src/common/logging/VYRLogger.h"
#include "src/sound/AudibleSound.h"
#include "src/sound/SoundClip.h"
#include "src/sound/SoundManager.h"

namespace VyrUtils::Sound {

using Common::Logging::VYRLogger;

SoundPlaylist::SoundPlaylist(std::vector<std::shared_ptr<SoundClip>> sounds, platform::SceneObject& target)
    : proccessor(&common::GetOrAddComponent<SoundManagerEventProccessor>(target)), sounds(std::move(sounds)) {}

SoundPlaylist::~SoundPlaylist() { unsubscribeFromCurrent(); }

void SoundPlaylist::Play() {
  _currentSoundIndex = 0;
  _isPlaying = true;
  PlayNext();
}

void SoundPlaylist::PlayNext() {
  _isPlaying = true;
  // An empty playlist completes at once, which also keeps the lookup below from reading outside
  // the vector.
  if (sounds.empty()) {
    _isPlaying = false;
    PlaylistComplete.raise(shared_from_this());
    return;
  }
  const auto& clip = sounds[static_cast<size_t>(_currentSoundIndex)];
  _currentSound = SoundManager::getInstance()->Play(clip, proccessor ? &proccessor->sceneObject() : nullptr, false);
  if (!_currentSound) {
    VYRLogger::LogError("The playlist stopped at clip " + std::to_string(_currentSoundIndex) + " (" +
                        (clip ? clip->Name() : std::string()) + "), which could not be played.");
    _isPlaying = false;
    return;
  }
  // The playlist owns the sound and the sound's event owns this handler; a strong capture would
  // close that circle and neither would be freed.
  std::weak_ptr<SoundPlaylist> weak = weak_from_this();
  currentSubscription = _currentSound->SoundComplete.subscribe([weak](std::shared_ptr<AudibleSound> sound) {
    if (auto self = weak.lock()) self->currentSoundDone(sound);
  });
}

void SoundPlaylist::currentSoundDone(const std::shared_ptr<AudibleSound>& /*sound*/) {
  if (!_isPlaying) return;
  // With three clips, index 1 moves on to 2, while index 2 fails the test 3 < 3 and completes; the
  // index then stays on the last clip.
  if (_currentSoundIndex + 1 < static_cast<int32_t>(sounds.size())) {
    ++_currentSoundIndex;
    PlayNext();
    // PlayNext clears the flag when a clip is refused, so no jump is announced for it.
    if (_isPlaying) PlaylistJump.raise(shared_from_this());
    return;
  }
  _isPlaying = false;
  PlaylistComplete.raise(shared_from_this());
}

void SoundPlaylist::stopAndGoto(int32_t soundIndexInPlaylist) {
  const auto count = static_cast<int32_t>(sounds.size());
  if (soundIndexInPlaylist < 0 || soundIndexInPlaylist >= count)
    throw std::out_of_range("Index " + std::to_string(soundIndexInPlaylist) +
                            " is out of range. Max index is: " + std::to_string(count - 1));
  StopCurrent();
  _currentSoundIndex = soundIndexInPlaylist;
  PlayNext();
  if (_isPlaying) PlaylistJump.raise(shared_from_this());
}

void SoundPlaylist::StopCurrent() {
  // Cleared before the sound is stopped, so a completion raised by the stop could not advance the
  // playlist.
  _isPlaying = false;
  if (_currentSound) _currentSound->Stop();
}

void SoundPlaylist::Stop() {
  _isPlaying = false;
  if (!_currentSound) return;
  unsubscribeFromCurrent();
  _currentSound->Stop();
}

void SoundPlaylist::PausePlaylist(bool pauseCurrent) {
  if (pauseCurrent && _currentSound) _currentSound->Pause(false);
  _isPlaying = false;
}

void SoundPlaylist::UnPausePlayList(bool unPauseCurrentSound) {
  _isPlaying = true;
  if (unPauseCurrentSound && _currentSound) _currentSound->Play();
}

double SoundPlaylist::totalLength() const {
  double total = 0;
  for (const auto& clip : sounds)
    if (clip) total += clip->Length();
  return total;
}

void SoundPlaylist::unsubscribeFromCurrent() {
  if (_currentSound && currentSubscription) _currentSound->SoundComplete.unsubscribe(currentSubscription);
  // Id 0 stands for no subscription.
  currentSubscription = 0;
}

}  // namespace VyrUtils::Sound
