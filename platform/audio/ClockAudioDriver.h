#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "platform/audio/AudioDriver.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"

namespace platform {

// One stretch of sound at one volume: from a play, resume, seek or volume change to the next
// such change, a pause, a stop or the clip's end.
struct PlayedSound {
  static constexpr double STILL_PLAYING = std::numeric_limits<double>::infinity();

  Ref<AudioSource> source;  // none once the source is destroyed
  std::string clip;
  double start = 0;  // engine time (unscaled seconds)
  double end = STILL_PLAYING;
  double from = 0;   // clip time at `start`
  float volume = 0;  // effective volume, mixer groups included
  bool looping = false;

  bool playing() const { return end == STILL_PLAYING; }
};

// Silent output: each playing source's time follows the engine clock, and what played is kept
// (the most recent MAX_RECORDS stretches) for tests to read.
class ClockAudioDriver : public AudioDriver {
 public:
  static constexpr size_t MAX_RECORDS = 1024;

  const char* name() const override { return "clock"; }
  void advance(std::span<AudioSource* const> active, double elapsed, double now) override;
  void apply(std::span<AudioSource* const> active, double now) override;
  void release(AudioSource& source, double now) override;
  size_t voiceCount() const override { return 0; }

  // Oldest first.
  const std::deque<PlayedSound>& played() const { return records_; }
  // The stretches of one clip, oldest first.
  std::vector<PlayedSound> playedClip(const std::string& clip) const;
  void clearRecord();

 private:
  // Brings the record of `source` in line with what it does now.
  void record(AudioSource& source, double now);
  PlayedSound* openRecord(const AudioSource& source);
  void close(AudioSource& source, double at);

  std::deque<PlayedSound> records_;
  uint64_t dropped_ = 0;  // records pushed out of the front
};

}  // namespace platform
