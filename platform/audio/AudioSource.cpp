/*
 * Holds a source's playback state and joins or leaves the audio server as it changes. play
 * registers the source; pausing keeps it registered, while stop, disabling and destruction take it
 * out at once.
 */
#include "platform/audio/AudioSource.h"

#include <stdexcept>
#include <string>

#include "platform/audio/AudioServer.h"
#include "platform/core/Console.h"

namespace platform {

AudioSource::~AudioSource() {
  if (server_) server_->deactivate(*this);
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again leaves playback running.
  if (clip == clip_) return;
  stop();
  clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) { volume_ = clampVolume(volume); }

void AudioSource::setTime(double seconds) {
  const double length = clip_ ? clip_->length() : 0.0;
  // Written as a negated range test so that NaN is refused as well. Without a clip only 0 is
  // accepted.
  if (!(seconds >= 0 && seconds <= length))
    throw std::out_of_range("Audio time " + std::to_string(seconds) + " is outside 0.." + std::to_string(length));
  time_ = seconds;
  // Counts every seek, even one to the current time, which comparing times would not show.
  ++seekSerial_;
}

void AudioSource::play() {
  // A paused source goes on through the checks below, so it cannot resume with an unloaded clip or
  // while disabled.
  if (state_ == State::PLAYING) return;
  if (!clip_ || !clip_->isLoaded()) {
    Console::warning("Audio source " + name() + " has no loaded clip to play", this);
    return;
  }
  if (!isActiveAndEnabled()) {
    Console::warning("Cannot play the disabled audio source " + name(), this);
    return;
  }
  state_ = State::PLAYING;
  AudioServer::current().activate(*this);
}

void AudioSource::pause() {
  if (state_ == State::PLAYING) state_ = State::PAUSED;
}

void AudioSource::unPause() {
  if (state_ == State::PAUSED) state_ = State::PLAYING;
}

void AudioSource::stop() {
  state_ = State::STOPPED;
  time_ = 0;
  if (server_) server_->deactivate(*this);
}

float AudioSource::effectiveVolume() const { return volume_ * (group_ ? group_->effectiveVolume() : 1.0f); }

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() {
  // deactivate clears server_, so the destructor does not release the source a second time.
  if (server_) server_->deactivate(*this);
}

}  // namespace platform
