/*
 * Produces no sound: it moves the time of each playing source by the elapsed engine time and notes
 * what would have been heard. Both per-frame passes go through `record`, which closes a source's
 * open stretch and starts another when its volume or position was changed. A source remembers its
 * stretch by running number, not by pointer, so the queue can lose entries at its front without
 * misleading it.
 */
#include "platform/audio/ClockAudioDriver.h"

#include <cmath>

namespace platform {

// DriverState::record holds 1 + the running number of the source's open record, 0 for none.

PlayedSound* ClockAudioDriver::openRecord(const AudioSource& source) {
  // With dropped_ at 3, a stored 5 means running number 4, found at index 1; numbers below
  // dropped_ have left the queue.
  const uint64_t id = source.driver_.record;
  if (id == 0 || id - 1 < dropped_) return nullptr;
  return &records_[id - 1 - dropped_];
}

void ClockAudioDriver::close(AudioSource& source, double at) {
  if (auto* r = openRecord(source)) r->end = at;
  source.driver_.record = 0;
}

void ClockAudioDriver::record(AudioSource& source, double now) {
  auto& d = source.driver_;
  const bool playing = source.isPlaying();
  // A sound whose stretch was pushed out of the record starts a new one.
  if (PlayedSound* r = openRecord(source)) {
    if (playing && d.seekSerial == source.seekSerial_ && r->volume == source.effectiveVolume()) return;
    close(source, now);
  }
  d.seekSerial = source.seekSerial_;
  if (!playing) return;
  if (records_.size() == MAX_RECORDS) {
    records_.pop_front();
    ++dropped_;
  }
  records_.push_back(PlayedSound{Ref<AudioSource>(source), source.clip_ ? source.clip_->name() : std::string(), now,
                                 PlayedSound::STILL_PLAYING, source.time_, source.effectiveVolume(), source.loop_});
  d.record = dropped_ + records_.size();
}

void ClockAudioDriver::advance(std::span<AudioSource* const> active, double elapsed, double now) {
  // Changes made after the last frame's output took effect at that frame's time.
  const double last = now - elapsed;
  for (AudioSource* s : active) {
    record(*s, last);
    if (!s->isPlaying()) continue;
    const double length = s->clip_ && s->clip_->isLoaded() ? s->clip_->length() : 0.0;
    // From 0.9 s into a 1 s clip, 0.25 s of elapsed time takes a looping source to 0.15 s; another
    // ends 0.1 s after `last`, inside the frame.
    const double t = s->time_ + elapsed;
    if (t < length) {
      s->time_ = t;
    } else if (s->loop_ && length > 0) {
      s->time_ = std::fmod(t, length);
    } else {
      close(*s, last + (length - s->time_));
      s->finish();
    }
  }
}

void ClockAudioDriver::apply(std::span<AudioSource* const> active, double now) {
  for (AudioSource* s : active) {
    if (s->isPlaying() && !(s->clip_ && s->clip_->isLoaded())) s->finish();
    record(*s, now);
  }
}

void ClockAudioDriver::release(AudioSource& source, double now) {
  close(source, now);
  source.driver_ = {};
}

std::vector<PlayedSound> ClockAudioDriver::playedClip(const std::string& clip) const {
  std::vector<PlayedSound> out;
  for (const auto& r : records_)
    if (r.clip == clip) out.push_back(r);
  return out;
}

void ClockAudioDriver::clearRecord() {
  // Counting cleared stretches as dropped outdates the numbers sources still hold, so a sound that
  // plays on opens a new stretch at its next `record`.
  dropped_ += records_.size();
  records_.clear();
}

}  // namespace platform
